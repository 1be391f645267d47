/*
 * Declares a value datum holding a UTF-16 string; its type id can be had without an object through
 * the static accessor, or through a base reference by the virtual one.
 */
#ifndef _ModelData_UTF16StringDatum_HeaderFile
#define _ModelData_UTF16StringDatum_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_Datum.hxx>

namespace velto {
namespace internal {

//! The name of a model object.
class VELTO_EXPORT ModelData_UTF16StringDatum : public ModelData_ValueDatum<Base_UTF16String>
{
public:
    ModelData_UTF16StringDatum() {}
    explicit ModelData_UTF16StringDatum (const Base_UTF16String& theValue)
        : ModelData_ValueDatum<Base_UTF16String> (theValue) {}

    static const Standard_GUID& GetTypeGuid();
    const Standard_GUID& TypeGuid() const override;
};

} // namespace internal
} // namespace velto

#endif
