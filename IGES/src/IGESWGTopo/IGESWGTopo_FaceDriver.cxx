#include <IGESWGTopo_Drivers.hxx>

#include <Algo_Face.hxx>
#include <Algo_Surface.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_Logger.hxx>
#include <IGESBase_AttributeHelper.hxx>
#include <IGESWGGeom_Helper.hxx>
#include <IGESWGGeom_Surface.hxx>
#include <IGESWGGeom_SurfaceContext.hxx>
#include <IGESWGTopo_Face.hxx>
#include <IGESWGTopo_GeneratorContext.hxx>
#include <IGESWGTopo_WireContext.hxx>

#include <IGESSchema_Boundary.hxx>
#include <IGESSchema_BoundedSurface.hxx>
#include <IGESSchema_Loop.hxx>
#include <IGESSchema_SurfaceOfRevolution.hxx>

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Precision.hxx>
#include <Base_CountBinder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

namespace velto {
namespace internal {

namespace IGESWGTopo_FaceDriverLocal {

//! The face's surface prepared and written, once per face.
struct PreparedSurface
{
    opencascade::handle<IGESWGGeom_Surface> Result;
    gp_Trsf2d                               Trsf;
    bool                                    IsReversed = false;
    //! Whether the face's loops carry parameter-space curves, decided once
    //! for all its loops (IGESWGTopo_WireDriver::HasLoopPCurves).
    bool                                    HasPCurves = false;
};

opencascade::handle<IGESWGGeom_Surface> PasteSurface (Base_GeneratorV2&                        theGenerator,
                                                      const opencascade::handle<Geom_Surface>& theSurface,
                                                      IGESWGGeom_SurfaceContext&               theContext,
                                                      bool&                                    theIsShared)
{
    opencascade::handle<Standard_Transient> aResult;
    boost::intrusive_ptr<Base_Binder>       aBinder;
    theGenerator.Impl().Paste (Base_GeneratorSource::Of (theSurface), aResult, aBinder, theContext, true);
    const Base_CountBinder* aCounter = dynamic_cast<const Base_CountBinder*> (aBinder.get());
    theIsShared = aCounter && aCounter->ShareCount() != 0;
    return opencascade::handle<IGESWGGeom_Surface>::DownCast (aResult);
}

bool Prepare (const TopoDS_Face& theFace, Base_GeneratorV2& theGenerator, bool theIsMSBO, PreparedSurface& thePrepared)
{
    const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace);
    if (aSurface.IsNull()) {
        theGenerator.AddFail (theFace, "A face without a surface was encountered");
        return false;
    }
    IGESWGGeom_SurfaceContext aContext (&theGenerator);
    BRepTools::UVBounds (theFace, aContext.U1, aContext.U2, aContext.V1, aContext.V2);
    opencascade::handle<Geom_Surface> aPrepared;
    Algo_Surface::PreprocessSurface (aSurface, aContext.U1, aContext.U2, aContext.V1, aContext.V2, aPrepared,
                                     thePrepared.IsReversed, thePrepared.Trsf, false, false);
    if (aPrepared.IsNull()) {
        aPrepared = aSurface;
    }
    const double aScale = thePrepared.Trsf.ScaleFactor();
    const gp_Mat2d aMatrix = thePrepared.Trsf.HVectorialPart();
    aContext.URev        = aScale * aMatrix (1, 1) < 0.;
    aContext.VRev        = aScale * aMatrix (2, 2) < 0.;
    aContext.Orientation = theFace.Orientation();
    if (theIsMSBO) {
        const std::shared_ptr<IGESWGTopo_GeneratorContext> aBody =
            std::dynamic_pointer_cast<IGESWGTopo_GeneratorContext> (theGenerator.Context());
        aContext.HasPCurves = aBody && IGESWGTopo_WireDriver::HasLoopPCurves (theFace, aBody->Shared->Parameters().myCurveMode);
        thePrepared.HasPCurves = aContext.HasPCurves;
    }
    if (aPrepared->IsUPeriodic()) {
        // Parameter-space curves start in the surface's first period: a
        // turned direction would put them at negative angles. A face that
        // starts a rounding below the period (the kernel's bounds of a face
        // from the seam often do) stays: moved, it would lie a whole period
        // above the surface's angle range.
        gp_Pnt2d aLow (aContext.U1, aContext.V1), aHigh (aContext.U2, aContext.V2);
        aLow.Transform (thePrepared.Trsf);
        aHigh.Transform (thePrepared.Trsf);
        const double aMin    = std::min (aLow.X(), aHigh.X());
        const double aPeriod = aPrepared->UPeriod();
        double aUFirst = 0., aULast = 0., aVFirst = 0., aVLast = 0.;
        aPrepared->Bounds (aUFirst, aULast, aVFirst, aVLast);
        const double aStart = aMin + Precision::PConfusion();
        const double aShift = ElCLib::InPeriod (aStart, aUFirst, aUFirst + aPeriod) - aStart;
        if (std::fabs (aShift) > Precision::PConfusion()) {
            gp_Trsf2d aMove;
            aMove.SetTranslation (gp_Vec2d (aShift, 0.));
            thePrepared.Trsf = aMove * thePrepared.Trsf;
        }
    }
    VELTO_LOG_TRACE ((theIsMSBO ? "ConvertAsFace: U1 - " : "ConvertAsBoundedSurface: U1 - ")
                     << aContext.U1 << "; U2 - " << aContext.U2 << "; V1 - " << aContext.V1 << "; V2 - " << aContext.V2
                     << "; URev - " << aContext.URev << "; VRev - " << aContext.VRev << "; Orientation - "
                     << static_cast<int> (aContext.Orientation));
    bool isShared = false;
    thePrepared.Result = PasteSurface (theGenerator, aPrepared, aContext, isShared);
    if (isShared) {
        // Every face writes a surface entity of its own.
        bool isCopyShared = false;
        thePrepared.Result = PasteSurface (theGenerator, opencascade::handle<Geom_Surface>::DownCast (aPrepared->Copy()),
                                           aContext, isCopyShared);
        theGenerator.Impl().AddMessage (theFace, Message_Info, theGenerator.tr ("A copy of the surface was created for face").Value());
    }
    if (thePrepared.Result.IsNull() || !thePrepared.Result->Entity()) {
        theGenerator.AddFail (theFace, theIsMSBO ? "Failed to translate a surface for face"
                                                 : "Failed to translate a surface for bounded surface entity");
        return false;
    }
    return true;
}

//! Whether theSurface, bounded to [theUMin, theUMax] x [theVMin, theVMax],
//! is cut from a B-spline (through trims and offsets) that runs beyond
//! those bounds. Its bare entity is that whole B-spline: the cut survives
//! only in its parameter-range fields, which readers ignore, and the face
//! reads back larger.
bool IsCutFromBSpline (const opencascade::handle<Geom_Surface>& theSurface,
                       double theUMin, double theUMax, double theVMin, double theVMax)
{
    opencascade::handle<Geom_Surface> aBasis = theSurface;
    for (;;) {
        if (const opencascade::handle<Geom_RectangularTrimmedSurface> aTrimmed =
                opencascade::handle<Geom_RectangularTrimmedSurface>::DownCast (aBasis)) {
            aBasis = aTrimmed->BasisSurface();
        } else if (const opencascade::handle<Geom_OffsetSurface> anOffset = opencascade::handle<Geom_OffsetSurface>::DownCast (aBasis)) {
            aBasis = anOffset->BasisSurface();
        } else {
            break;
        }
    }
    if (aBasis == theSurface || !aBasis->IsKind (STANDARD_TYPE (Geom_BSplineSurface))) {
        return false;
    }
    double aUMin = 0., aUMax = 0., aVMin = 0., aVMax = 0.;
    aBasis->Bounds (aUMin, aUMax, aVMin, aVMax);
    const double aTolerance = Precision::PConfusion();
    return theUMin - aUMin > aTolerance || aUMax - theUMax > aTolerance || theVMin - aVMin > aTolerance
        || aVMax - theVMax > aTolerance;
}

//! The loop or boundary of each wire of theFace, in explorer order; false,
//! with a Fail, when the outer wire gives none (the face would be another).
template <typename E>
bool ConvertWires (const TopoDS_Face&               theFace,
                   Base_GeneratorV2&                theGenerator,
                   const PreparedSurface&           thePrepared,
                   const char*                      theFailText,
                   IGESSchema_Vector<boost::intrusive_ptr<E> >& theEntities)
{
    // The outer wire first: readers take the first boundary as the outer one.
    const TopoDS_Wire anOuter = BRepTools::OuterWire (theFace);
    std::vector<TopoDS_Shape> aWires;
    for (TopExp_Explorer anExplorer (theFace, TopAbs_WIRE); anExplorer.More(); anExplorer.Next()) {
        if (!anOuter.IsNull() && anExplorer.Current().IsSame (anOuter)) {
            aWires.insert (aWires.begin(), anExplorer.Current());
        } else {
            aWires.push_back (anExplorer.Current());
        }
    }
    int aCount = 0;
    for (const TopoDS_Shape& aWire : aWires) {
        VELTO_LOG_TRACE ((std::is_same<E, IGESSchema_Loop>::value ? "ConvertAsFace: " : "DoConvertAsBoundedSurface: ")
                         << aCount++ << " wire");
        IGESWGTopo_WireContext aContext (&theGenerator, thePrepared.Result, theFace, thePrepared.Trsf, thePrepared.HasPCurves);
        opencascade::handle<Standard_Transient> aResult;
        boost::intrusive_ptr<Base_Binder>       aBinder;
        theGenerator.Impl().Paste (aWire, aResult, aBinder, aContext, true);
        const boost::intrusive_ptr<E> anEntity = IGESBase_WrappedObject<E> (aResult);
        if (anEntity) {
            theEntities.push_back (anEntity);
            continue;
        }
        theGenerator.AddFail (theFace, theFailText);
        if (aWire.IsSame (anOuter)) {
            return false;
        }
    }
    return true;
}

void ConvertAsFace (const TopoDS_Face& theFace, opencascade::handle<Standard_Transient>& theResult, Base_GeneratorV2& theGenerator)
{
    // A face entity is written for the forward face; the shell states each
    // use's orientation against the written surface.
    const TopoDS_Face aForward = TopoDS::Face (theFace.Oriented (TopAbs_FORWARD));
    PreparedSurface aPrepared;
    if (!Prepare (aForward, theGenerator, true, aPrepared)) {
        return;
    }
    const IGESSchema_EntityPtr aSurface = aPrepared.Result->Entity();
    // A surface of revolution is written for the face's own side.
    const bool isRevolution = dynamic_cast<const IGESSchema_SurfaceOfRevolution*> (aSurface.get()) != nullptr;
    const int  isReversed   = !isRevolution && aPrepared.IsReversed ? 1 : 0;
    const TopoDS_Face aLoopFace = TopoDS::Face (aForward.Oriented (isReversed ? TopAbs_REVERSED : TopAbs_FORWARD));

    boost::intrusive_ptr<IGESSchema_Face> anEntity (new IGESSchema_Face());
    anEntity->surface        = aSurface;
    anEntity->outerLoopFlag  = 0;
    if (!ConvertWires (aLoopFace, theGenerator, aPrepared, "Failed to translate a loop for face", anEntity->loops)) {
        return;
    }
    theResult = new IGESWGTopo_Face (isReversed, anEntity);
    IGESBase_AttributeHelper::ConvertAttributes (theFace, *anEntity,
                                                 std::dynamic_pointer_cast<IGESWGTopo_GeneratorContext> (theGenerator.Context()));
}

void ConvertAsBoundedSurface (const TopoDS_Face&                       theFace,
                              opencascade::handle<Standard_Transient>& theResult,
                              Base_GeneratorV2&                        theGenerator)
{
    PreparedSurface aPrepared;
    if (!Prepare (theFace, theGenerator, false, aPrepared)) {
        return;
    }
    const std::shared_ptr<IGESWGTopo_GeneratorContext> aContext =
        std::dynamic_pointer_cast<IGESWGTopo_GeneratorContext> (theGenerator.Context());
    const IGESSchema_EntityPtr aSurface = aPrepared.Result->Entity();
    // A face on its whole surface is the bare surface entity; an unbounded
    // surface (a plane, a cylinder) keeps its boundaries, or its extent is lost.
    // A face on a piece cut from a B-spline keeps its boundaries too.
    double aUMin = 0., aUMax = 0., aVMin = 0., aVMax = 0.;
    const opencascade::handle<Geom_Surface> aFaceSurface = BRep_Tool::Surface (theFace);
    aFaceSurface->Bounds (aUMin, aUMax, aVMin, aVMax);
    const bool isBounded = !Precision::IsInfinite (aUMin) && !Precision::IsInfinite (aUMax) && !Precision::IsInfinite (aVMin)
                        && !Precision::IsInfinite (aVMax);
    if (isBounded && Algo_Face::IsNaturalRestriction (theFace)
        && !IsCutFromBSpline (aFaceSurface, aUMin, aUMax, aVMin, aVMax)) {
        VELTO_LOG_TRACE ("DoConvertAsBoundedSurface: natural restriction, converting as surface entity");
        theResult = aPrepared.Result->Wrapper();
        IGESBase_AttributeHelper::ConvertAttributes (theFace, *aSurface, aContext);
        return;
    }
    boost::intrusive_ptr<IGESSchema_BoundedSurface> aBounded (new IGESSchema_BoundedSurface());
    aBounded->boundaryType = 0;
    aBounded->surface      = aSurface;
    if (!ConvertWires (theFace, theGenerator, aPrepared, "Failed to translate a boundary for bounded surface", aBounded->boundaries)) {
        return;
    }
    theResult = IGESBase_MakeWrapper (aBounded);
    IGESBase_AttributeHelper::ConvertAttributes (theFace, *aBounded, aContext);
}

} // namespace IGESWGTopo_FaceDriverLocal

// =======================================================================
void IGESWGTopo_FaceDriver::Paste (const TopoDS_Shape&                      theSource,
                                   opencascade::handle<Standard_Transient>& theResult,
                                   Base_GDriverContext&                     theContext) const
{
    namespace L = IGESWGTopo_FaceDriverLocal;
    Base_GeneratorV2* aGenerator = theContext.Generator();
    if (!aGenerator || theSource.IsNull()) {
        return;
    }
    const TopoDS_Face& aFace = TopoDS::Face (theSource);
    if (IGESWGGeom_Helper::WriteMode (*aGenerator) == 1) {
        VELTO_LOG_TRACE ("Converting face as IGESSchema_Face");
        L::ConvertAsFace (aFace, theResult, *aGenerator);
    } else {
        VELTO_LOG_TRACE ("Converting face as IGESSchema_BoundedSurface");
        L::ConvertAsBoundedSurface (aFace, theResult, *aGenerator);
    }
}

} // namespace internal
} // namespace velto
