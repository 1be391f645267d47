#ifndef _IFCWM_FileHeaderBuilder_HeaderFile
#define _IFCWM_FileHeaderBuilder_HeaderFile

#include <IFC_WriterParameters.hxx>
#include <P21WM_FileHeaderBuilder.hxx>

namespace velto {
namespace internal {

//! The HEADER of written IFC files: the description "IFC Model" at level
//! "2;1", the shared FILE_NAME fields, and the schema "IFC4".
class VELTO_EXPORT IFCWM_FileHeaderBuilder : public P21WM_FileHeaderBuilder
{
public:
    //! Shares theParameters' options: a change there shows in FILE_NAME.
    explicit IFCWM_FileHeaderBuilder (const IFC_WriterParameters& theParameters);
    ~IFCWM_FileHeaderBuilder() override;

    void BuildDescription (P21Schema_FileDescription& theDescription) const override;
    void BuildName (const Base_UTF16String& theFileName, P21Schema_FileName& theName) const override;
    void BuildSchema (P21Schema_FileSchema& theSchema) const override;

private:
    IFC_WriterParameters myParameters;
};

} // namespace internal
} // namespace velto

#endif
