#include "core/MetaDataPlainTextPrinter.h"

#include <exception>
#include <string>

#include "core/Exception.h"
#include "core/MessageTable.h"
#include "core/MetaData.h"
#include "core/PrivateExceptions.h"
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
    for (const MetaData* child : object->GetMetaDataChildren()) MetaDataPlainTextPrinter(child, depth + 1).print(out);
    out << indent << "}\n";
}

}  // namespace API
