#ifndef _ModelXDE_DocumentConverterHelper_HeaderFile
#define _ModelXDE_DocumentConverterHelper_HeaderFile

#include <TDF_Label.hxx>

namespace velto {
namespace internal {

//! A label as the element kind it becomes: chooses the converter's overload.
struct ModelXDE_DocumentConverterHelper
{
    struct Part
    {
        explicit Part (const TDF_Label& theLabel) : myLabel (theLabel) {}
        TDF_Label myLabel;
    };

    struct Assembly
    {
        explicit Assembly (const TDF_Label& theLabel) : myLabel (theLabel) {}
        TDF_Label myLabel;
    };

    struct Instance
    {
        explicit Instance (const TDF_Label& theLabel) : myLabel (theLabel) {}
        TDF_Label myLabel;
    };
};

} // namespace internal
} // namespace velto

#endif
