#include <STEPWM_FileHeaderBuilder.hxx>

namespace velto {
namespace internal {

// =======================================================================
STEPWM_FileHeaderBuilder::STEPWM_FileHeaderBuilder (const STEP_WriterParameters& theParameters)
: myParameters (theParameters)
{}

STEPWM_FileHeaderBuilder::~STEPWM_FileHeaderBuilder() = default;

// =======================================================================
// A function-local static: complete whenever it is first asked for.
// =======================================================================
const P21Schema_FileDescription::TextList& STEPWM_FileHeaderBuilder::RecPracsDescriptions()
{
    static const P21Schema_FileDescription::TextList THE_LIST = [] {
        struct Practice { const char* Name; const char* Version; const char* Date; };
        static const Practice THE_PRACTICES[] = {
            { "Model Styling and Organization", "1.5", "2016-08-15" },
            { "Geometric and Assembly Validation Properties", "4.4", "2016-08-17" },
            { "User Defined Attributes", "1.5", "2016-08-15" },
            { "External References", "2.1", "2005-01-19" },
        };
        P21Schema_FileDescription::TextList aList;
        for (const Practice& aPractice : THE_PRACTICES) {
            P21Schema_FileDescription::Text aText ("CAx-IF Rec.Pracs.---");
            aText.append (aPractice.Name).append ("---").append (aPractice.Version).append ("---").append (aPractice.Date);
            aList.push_back (aText);
        }
        return aList;
    }();
    return THE_LIST;
}

// =======================================================================
void STEPWM_FileHeaderBuilder::InitStatic()
{
    RecPracsDescriptions();
}

// =======================================================================
void STEPWM_FileHeaderBuilder::BuildDescription (P21Schema_FileDescription& theDescription) const
{
    if (myParameters.StepImpl().myWriteRecPracs) {
        theDescription.description = RecPracsDescriptions();
    } else {
        theDescription.description.push_back ("STEP Model");
    }
    theDescription.implementation_level = "2;1";
}

// =======================================================================
void STEPWM_FileHeaderBuilder::BuildName (const Base_UTF16String& theFileName, P21Schema_FileName& theName) const
{
    BuildNameCommon (theFileName, myParameters, theName);
}

// =======================================================================
void STEPWM_FileHeaderBuilder::BuildSchema (P21Schema_FileSchema& theSchema) const
{
    theSchema.schema_identifiers.push_back ("AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }");
}

} // namespace internal
} // namespace velto
