/*
 * Keeps the node and depth for derived printers and prepares the indent, six blanks at depth 3.
 */
#include "core/AbstractMetaDataPrinter.h"

namespace API {

AbstractMetaDataPrinter::AbstractMetaDataPrinter(const MetaData* object, unsigned long depth)
    : object(object), depth(depth), indentUnit("  "), indent(2 * depth, ' ') {}

AbstractMetaDataPrinter::~AbstractMetaDataPrinter() = default;

}  // namespace API
