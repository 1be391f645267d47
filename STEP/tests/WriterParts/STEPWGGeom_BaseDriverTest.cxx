// The generator-form geometry driver base: null sources are refused and
// counted, results are taken only when the conversion made one.

#include <Base_GeneratorV2.hxx>
#include <Base_RWInfo.hxx>
#include <STEPWGGeom_BaseDriver.hxx>

#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <gp_Ax2.hxx>

#include <gtest/gtest.h>

#include <memory>

namespace STEPWGGeom_BaseDriverTestLocal {

namespace vi = velto::internal;

// Converts lines into a marker object and nothing else.
class LinesOnly : public vi::STEPWGGeom_BaseDriver
{
public:
    // The circle case below still expects one conversion run, so declaring Geom_Line here does not
    // keep other types out of DoPaste. The kind check inside DoPaste does that.
    const opencascade::handle<Standard_Type>& SourceType() const override { return STANDARD_TYPE (Geom_Line); }

    // Reads theSource without a null check, so it relies on Paste refusing null sources first. For
    // anything but a line theResult is left as it came in, which is how a conversion that made
    // nothing shows itself.
    void DoPaste (const opencascade::handle<Standard_Transient>& theSource,
                  opencascade::handle<Standard_Transient>&       theResult,
                  vi::Base_GeneratorV2*) const override
    {
        // Counted before the kind check, so a run that makes nothing still counts: the circle case
        // expects one call and no result.
        ++myCalls;
        if (theSource->IsKind (STANDARD_TYPE (Geom_Line))) {
            theResult = myMade;
        }
    }

    // Mutable because DoPaste is const. The counter runs on across calls, so the test resets it
    // before each case.
    mutable int                             myCalls = 0;
    // Made once per driver, so the test can recognise a taken result by handle identity.
    opencascade::handle<Standard_Transient> myMade = new Standard_Transient();
};

TEST (STEPWGGeom_BaseDriverTest, NullSourcesFailAndResultsAreTakenOnlyWhenMade)
{
    // Kept in a local pointer as well as handed to the generator, so the test can read the
    // failures recorded during Paste.
    const auto anInfo = std::make_shared<vi::Base_RWInfo>();
    const auto aGen   = vi::Base_GeneratorV2::Create (false, 1., 1., anInfo, std::shared_ptr<vi::Base_GeneratorContext>());
    LinesOnly  aDriver;
    // Stands for a result the caller already holds. It must survive a refused source as well as a
    // conversion that makes nothing.
    const opencascade::handle<Standard_Transient> aPrevious = new Standard_Transient();

    struct Case
    {
        const char*                             Name;
        opencascade::handle<Standard_Transient> Source;
        bool                                    Converted; // the result becomes the driver's object
        int                                     Calls;     // conversions run
        uint64_t                                Fails;
    };
    // Only the null source counts as a failure. The circle reaches DoPaste and yields nothing, yet
    // the fail count stays at 0.
    const Case aCases[] = {
        {"null source", opencascade::handle<Standard_Transient>(), false, 0, 1},
        {"converted", new Geom_Line (gp_Pnt(), gp_Dir (1., 0., 0.)), true, 1, 0},
        {"not converted", new Geom_Circle (gp_Ax2(), 1.), false, 1, 0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE (c.Name);
        aDriver.myCalls = 0;
        anInfo->myFailCount = 0;
        opencascade::handle<Standard_Transient> aResult = aPrevious;
        aDriver.Paste (c.Source, aResult, aGen.get());
        EXPECT_EQ (c.Converted ? aDriver.myMade : aPrevious, aResult);
        EXPECT_EQ (c.Calls, aDriver.myCalls);
        EXPECT_EQ (c.Fails, anInfo->myFailCount.load());
    }

    // The context form reaches the same generator form.
    vi::Base_GDriverContext aContext (aGen.get());
    // Starts out null, so the marker can only have come from this call.
    opencascade::handle<Standard_Transient> aResult;
    aDriver.Paste (opencascade::handle<Standard_Transient> (new Geom_Line (gp_Pnt(), gp_Dir (0., 1., 0.))), aResult, aContext);
    EXPECT_EQ (aDriver.myMade, aResult);
}

} // namespace STEPWGGeom_BaseDriverTestLocal
