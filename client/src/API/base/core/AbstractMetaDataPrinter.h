#pragma once
// Base of the printers of object descriptions: the node to print and its depth below the node on
// which the description was asked, which sets the indent (two blanks per level).

#include <ostream>
#include <string>

namespace API {

class MetaData;

class AbstractMetaDataPrinter {
public:
    AbstractMetaDataPrinter(const MetaData* object, unsigned long depth);
    AbstractMetaDataPrinter(const AbstractMetaDataPrinter&) = delete;
    AbstractMetaDataPrinter& operator=(const AbstractMetaDataPrinter&) = delete;
    virtual ~AbstractMetaDataPrinter();

    virtual void print(std::ostream& out) = 0;

protected:
    const MetaData* object;
    unsigned long depth;
    const std::string indentUnit;  // two blanks
    const std::string indent;      // two blanks per level of depth
};

}  // namespace API
