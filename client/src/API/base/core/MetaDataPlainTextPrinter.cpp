#include "core/MetaDataPlainTextPrinter.h"

#include <cstdint>
#include <exception>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/Exception.h"
#include "core/MessageTable.h"
#include "core/MetaData.h"
#include "core/PrivateExceptions.h"
#include "core/ServedObjects.h"
#include "Quorvane/RPC/Exception.h"

namespace API {
namespace {

// The value part of one attribute line.
std::string ValueText(const MetaData::AttributeGetter& getter) {
    try {
        std::string text = getter();
        return text.empty() ? "(empty)" : text;
    } catch (const PrivateExceptions::CounterUnavailable&) {
        return "(unavailable)";
    } catch (const Exception& e) {
        return "(Error: " + GetErrorMessage(e.GetCode(), e.getInfo()) + ")";
    } catch (const Quorvane::RPC::Exception& e) {
        // what() is the last, most derived name of the error's type chain.
        return "(Error: " + GetErrorMessage(e.what(), e.getMessage()) + ")";
    } catch (const std::exception& e) {
        return std::string("(Caught exception: ") + e.what() + ")";
    }
}

}  // namespace

MetaDataPlainTextPrinter::MetaDataPlainTextPrinter(const MetaData* object, unsigned long depth)
    : AbstractMetaDataPrinter(object, depth) {}

void MetaDataPlainTextPrinter::print(std::ostream& out) {
    out << indent << object->GetMetaDataName() << ": {\n";
    for (const auto& [name, getter] : object->GetAttributeGetters())
        out << indent << indentUnit << name << ": " << ValueText(getter) << "\n";
    // Script code that a getter's wait runs may destroy children (ServedObjects.h): a child that
    // goes before or while it is printed is left out whole.
    std::vector<std::pair<const MetaData*, std::uint64_t>> children;
    children.reserve(object->GetMetaDataChildren().size());
    for (const MetaData* child : object->GetMetaDataChildren()) {
        const auto* counted = dynamic_cast<const CountedInstance*>(child);
        children.emplace_back(child, counted != nullptr ? counted->InstanceSerial() : 0);
    }
    for (const auto& [child, serial] : children) {
        std::ostringstream text;
        if (StepWhileLive(serial, [&, child = child] { MetaDataPlainTextPrinter(child, depth + 1).print(text); }))
            out << text.str();
    }
    out << indent << "}\n";
}

}  // namespace API
