#ifndef _STEPGConversion_HeaderFile
#define _STEPGConversion_HeaderFile

// One entity of a small entity model through the geometry generator: its
// result, what the read's statistics counted and what was logged.

#include <STEPTest.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <Base_GeneratorV2.hxx>
#include <Base_RWInfo.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_PCurve.hxx>
#include <BaseGGeom_Surface.hxx>
#include <STEPG_GeneratorBuilder.hxx>
#include <STEP_ReaderParameters.hxx>

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_HShape.hxx>

#include <string>

namespace STEPGTest {

namespace vi = velto::internal;

//! What the generator makes of one entity of a model.
struct Conversion
{
    opencascade::handle<Standard_Transient> Result;
    uint64_t                                Fails = 0, Warnings = 0;
    std::string                             Log; //!< INFO and above

    opencascade::handle<Geom_Curve> Curve() const
    {
        const auto* aCurve = dynamic_cast<const vi::BaseGGeom_Curve*> (Result.get());
        return aCurve ? aCurve->Curve() : nullptr;
    }
    opencascade::handle<Geom2d_Curve> Curve2d() const
    {
        const auto* aCurve = dynamic_cast<const vi::BaseGGeom_PCurve*> (Result.get());
        return aCurve ? aCurve->Curve() : nullptr;
    }
    opencascade::handle<Geom_Surface> Surface() const
    {
        const auto* aSurface = dynamic_cast<const vi::BaseGGeom_Surface*> (Result.get());
        return aSurface ? aSurface->Surface() : nullptr;
    }
    TopoDS_Shape Shape() const
    {
        const auto* aShape = dynamic_cast<const TopoDS_HShape*> (Result.get());
        return aShape ? aShape->Shape() : TopoDS_Shape();
    }
};

//! Converts entity theNumber of theRecords with the message context
//! "/rig/part". References closing a cycle are cut unless theToCutCycles
//! is off; thePrecision is the representation context's uncertainty.
inline Conversion Convert (const std::string& theRecords,
                           uint64_t           theNumber,
                           double             theLength      = 1.,
                           double             theAngle       = 1.,
                           bool               theToCutCycles = true,
                           double             thePrecision   = 0.)
{
    STEPTest::Model aModel;
    EXPECT_TRUE (aModel.Read (theRecords, false, theToCutCycles)) << theRecords;
    vi::STEPG_GeneratorBuilder aBuilder;
    aBuilder.myParameters        = std::make_shared<vi::STEP_ReaderParametersImpl>();
    aBuilder.myRWInfo            = std::make_shared<vi::Base_RWInfo>();
    aBuilder.myMessageContext    = velto::Base_UTF16String ("/rig/part");
    aBuilder.myLengthCoefficient = theLength;
    aBuilder.myAngleCoefficient  = theAngle;
    aBuilder.myPrecision         = thePrecision;
    Conversion aConversion;
    {
        VeltoTest::LogCapture aLog (velto::Base_Logger::INFO);
        {
            const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator = aBuilder.Build();
            aGenerator->Paste (aModel.Entity (theNumber), aConversion.Result, true);
        }
        aConversion.Log = aLog.All();
    }
    aConversion.Fails    = aBuilder.myRWInfo->myFailCount;
    aConversion.Warnings = aBuilder.myRWInfo->myWarningCount;
    return aConversion;
}

} // namespace STEPGTest

#endif
