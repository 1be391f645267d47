#ifndef _STEPWM_FileHeaderBuilder_HeaderFile
#define _STEPWM_FileHeaderBuilder_HeaderFile

#include <P21WM_FileHeaderBuilder.hxx>
#include <STEP_WriterParameters.hxx>

namespace velto {
namespace internal {

//! The HEADER of written STEP files: the recommended-practice descriptions
//! (or "STEP Model" when the writer parameters turn them off) at level
//! "2;1", the shared FILE_NAME fields, and the AUTOMOTIVE_DESIGN schema.
class VELTO_EXPORT STEPWM_FileHeaderBuilder : public P21WM_FileHeaderBuilder
{
public:
    explicit STEPWM_FileHeaderBuilder (const STEP_WriterParameters& theParameters);
    ~STEPWM_FileHeaderBuilder() override;

    void BuildDescription (P21Schema_FileDescription& theDescription) const override;
    void BuildName (const Base_UTF16String& theFileName, P21Schema_FileName& theName) const override;
    void BuildSchema (P21Schema_FileSchema& theSchema) const override;

    //! Builds the description list, once.
    static void InitStatic();

    //! The four recommended-practice descriptions, in order.
    static const P21Schema_FileDescription::TextList& RecPracsDescriptions();

private:
    STEP_WriterParameters myParameters;
};

} // namespace internal
} // namespace velto

#endif
