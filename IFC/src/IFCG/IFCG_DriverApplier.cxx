#include <IFCG_DriverApplier.hxx>

#include <IFCG_DriverDispatcher.hxx>
#include <IFCG_GeneratorContext.hxx>
#include <IFCGGeom_Helper.hxx>

#include <Base_GeneratorV2.hxx>
#include <IFCSchema_IfcAxis2Placement2D.hxx>
#include <IFCSchema_IfcAxis2Placement3D.hxx>
#include <IFCSchema_IfcCartesianPoint.hxx>
#include <IFCSchema_IfcCsgPrimitive3D.hxx>
#include <IFCSchema_IfcElementarySurface.hxx>
#include <IFCSchema_IfcParameterizedProfileDef.hxx>
#include <IFCSchema_IfcSweptAreaSolid.hxx>

#include <cmath>
#include <sstream>

namespace velto {
namespace internal {

namespace {

//! Driver calls in progress on this thread: nested conversions run on the
//! stack of the thread that asked for them.
thread_local int IFCG_DriverApplier_Depth = 0;

struct IFCG_DriverApplier_DepthScope
{
    IFCG_DriverApplier_DepthScope() { ++IFCG_DriverApplier_Depth; }
    ~IFCG_DriverApplier_DepthScope() { --IFCG_DriverApplier_Depth; }
};

//! The location of the entity's own Position, for the kinds that have one:
//! profiles, swept solids, primitives and surfaces.
const IFCSchema_IfcCartesianPoint* IFCG_DriverApplier_Location (const Base_HandledObject* theEntity, const char*& theWhat)
{
    const IFCSchema_IfcPlacement* aPosition = nullptr;
    if (const auto* aProfile = dynamic_cast<const IFCSchema_IfcParameterizedProfileDef*> (theEntity)) {
        aPosition = aProfile->Position.get();
        theWhat   = "Profile";
    } else if (const auto* aSolid = dynamic_cast<const IFCSchema_IfcSweptAreaSolid*> (theEntity)) {
        aPosition = aSolid->Position.get();
        theWhat   = "Solid";
    } else if (const auto* aPrimitive = dynamic_cast<const IFCSchema_IfcCsgPrimitive3D*> (theEntity)) {
        aPosition = aPrimitive->Position.get();
        theWhat   = "Solid";
    } else if (const auto* aSurface = dynamic_cast<const IFCSchema_IfcElementarySurface*> (theEntity)) {
        aPosition = aSurface->Position.get();
        theWhat   = "Surface";
    }
    return aPosition ? aPosition->Location.get() : nullptr;
}

//! False, with an ERROR naming the entity and its point, for an entity
//! placed past the bound (or at no finite place): it is refused before the
//! kernel spends seconds and gigabytes on it. Dimensions are bounded by the
//! drivers themselves.
bool IFCG_DriverApplier_IsPlacedWithin (const boost::intrusive_ptr<Base_HandledObject>& theEntity, Base_GDriverContext& theContext)
{
    const char*                        aWhat  = nullptr;
    const IFCSchema_IfcCartesianPoint* aPoint = IFCG_DriverApplier_Location (theEntity.get(), aWhat);
    Base_GeneratorV2*                  aGenerator = theContext.Generator();
    if (!aPoint || !aGenerator) {
        return true;
    }
    const double aCoef = aGenerator->UnitCoef();
    for (size_t i = 0; i < aPoint->Coordinates.size(); ++i) {
        const double aValue = aPoint->Coordinates[i] * aCoef;
        if (std::isfinite (aValue) && std::abs (aValue) <= IFCGGeom_Helper::THE_MAX_POSITION) {
            continue;
        }
        const auto*        aNumbers = dynamic_cast<const IFCG_GeneratorContext*> (aGenerator->Context().get());
        std::ostringstream aText;
        aText << aWhat << " #" << (aNumbers ? aNumbers->Number (theEntity.get()) : 0) << " is placed at " << aValue
              << " mm by the point #" << (aNumbers ? aNumbers->Number (aPoint) : 0) << ", beyond "
              << IFCGGeom_Helper::THE_MAX_POSITION << " mm from the origin: it is refused as implausible";
        aGenerator->AddFail (theEntity, aText.str().c_str());
        return false;
    }
    return true;
}

} // namespace

int IFCG_DriverApplier::Depth()
{
    return IFCG_DriverApplier_Depth;
}

void IFCG_DriverApplier::operator() (const boost::intrusive_ptr<Base_HandledObject>& theEntity,
                                     opencascade::handle<Standard_Transient>&        theResult,
                                     Base_GDriverContext&                            theContext)
{
    const boost::intrusive_ptr<Base_HandledObject> anEntity (theEntity);
    opencascade::handle<Standard_Transient>        aResult;
    if (IFCG_DriverApplier_Depth >= THE_MAX_DEPTH) {
        if (theContext.Generator()) {
            theContext.Generator()->AddFail (anEntity, "Failed to convert due to too deep nesting");
        }
        theResult.Nullify();
        return;
    }
    if (!IFCG_DriverApplier_IsPlacedWithin (anEntity, theContext)) {
        theResult.Nullify();
        return;
    }
    {
        const IFCG_DriverApplier_DepthScope aDepth;
        IFCG_DriverDispatcher               aDispatcher (anEntity, aResult, theContext);
        aDispatcher();
    }
    theResult = aResult;
}

} // namespace internal
} // namespace velto
