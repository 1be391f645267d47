#include <RhinoModelG_BRepRepresentationProvider.hxx>

#include <RhinoModelG_ShapeBuilder.hxx>

#include <Algo_FixShape.hxx>
#include <Base_ConversionErrors.hxx>
#include <Base_Exception.hxx>
#include <Base_Logger.hxx>
#include <Base_ParallelFor.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_ShapeFactory.hxx>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepGProp.hxx>
#include <BRepTools_ReShape.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>

#include <cmath>
#include <string>
#include <vector>

namespace velto {
namespace internal {

namespace {

double RhinoModelG_BRepRepresentationProvider_Area (const TopoDS_Shape& theShape)
{
    // Integrated closely: the fixed rule's own error reaches 1e-5 of a face.
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties (theShape, aProps, 1e-7);
    return aProps.Mass();
}

//! The surface of theFace and the curves that bound it: each edge's curve
//! on it and its range there. Healing that leaves them so (it rebuilds
//! every edge's record, on the same curves) leaves the face's area.
struct RhinoModelG_BRepRepresentationProvider_Bounds
{
    std::vector<const Geom_Surface*>                                      Surfaces;
    std::vector<std::pair<const Geom2d_Curve*, std::pair<double, double>>> Curves;

    explicit RhinoModelG_BRepRepresentationProvider_Bounds (const TopoDS_Shape& theFace = TopoDS_Shape())
    {
        for (TopExp_Explorer aFaces (theFace, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
            const TopoDS_Face& aFace = TopoDS::Face (aFaces.Current());
            TopLoc_Location    aLocation;
            Surfaces.push_back (BRep_Tool::Surface (aFace, aLocation).get());
            for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
                double                                   f = 0., l = 0.;
                const opencascade::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface (TopoDS::Edge (anExp.Current()), aFace, f, l);
                Curves.push_back ({aCurve.get(), {f, l}});
            }
        }
    }

    bool operator!= (const RhinoModelG_BRepRepresentationProvider_Bounds& theOther) const
    {
        return Surfaces != theOther.Surfaces || Curves != theOther.Curves;
    }
};

//! A face of the file before healing. Healing may fit its trims anew (where
//! an edge is not flagged same-parameter: its trims run other than its curve
//! beyond its tolerance; the kernel does that in place), and it mends loops
//! within their edges' tolerance (cuts edges where they cross, closes gaps),
//! moving a face whose own edges it never refits when a neighbour's are.
struct RhinoModelG_BRepRepresentationProvider_Measured
{
    size_t      Index = 0;
    TopoDS_Face Face;
    TopoDS_Face Copy; //!< as read, kept from healing
    bool        IsRefitted = false;
    RhinoModelG_BRepRepresentationProvider_Bounds Bounds;
};

std::vector<RhinoModelG_BRepRepresentationProvider_Measured>
RhinoModelG_BRepRepresentationProvider_Measure (const TopoDS_Shape& theShape, const std::vector<TopoDS_Face>& theFaces)
{
    // A copy of the geometry too: healing changes curves in place.
    BRepBuilderAPI_Copy                                          aCopy (theShape, Standard_True, Standard_False);
    std::vector<RhinoModelG_BRepRepresentationProvider_Measured> aList;
    for (size_t i = 0; i < theFaces.size(); ++i) {
        if (theFaces[i].IsNull()) {
            continue;
        }
        bool isRefitted = false;
        for (TopExp_Explorer anExp (theFaces[i], TopAbs_EDGE); anExp.More() && !isRefitted; anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            isRefitted = !BRep_Tool::SameParameter (anEdge) && !BRep_Tool::Degenerated (anEdge);
        }
        const TopoDS_Shape& aCopied = aCopy.ModifiedShape (theFaces[i]);
        aList.push_back ({i, theFaces[i], aCopied.ShapeType() == TopAbs_FACE ? TopoDS::Face (aCopied) : TopoDS_Face(), isRefitted,
                          RhinoModelG_BRepRepresentationProvider_Bounds (theFaces[i])});
    }
    return aList;
}

} // namespace

RhinoModelG_BRepRepresentationProvider::RhinoModelG_BRepRepresentationProvider (const RhinoBase_ObjectPtr&    theObject,
                                                                                double                        theScale,
                                                                                const Rhino_ReaderParameters& theParameters,
                                                                                size_t                        theFileSize)
    : myObject (theObject), myScale (theScale), myParameters (theParameters), myFileSize (theFileSize)
{}

RhinoModelG_BRepRepresentationProvider::~RhinoModelG_BRepRepresentationProvider()
{}

TopoDS_Shape RhinoModelG_BRepRepresentationProvider::Convert (const RhinoBase_Object& theObject, double theScale,
                                                              bool theReadPCurves, Base_ProgressStatus& theStatus,
                                                              size_t theFileSize, Base_ConversionErrors* theErrors)
{
    const RhinoModelG_GeomConverter aConverter (theScale, theFileSize);
    const RhinoModelG_ShapeBuilder  aBuilder (aConverter, theReadPCurves);
    TopoDS_Shape                    aShape;
    bool                            isHealed = false;
    RhinoModelG_ShapeBuilder::Lost  aLost;
    std::vector<TopoDS_Face>        aFaces;
    try {
        switch (theObject.kind) {
            case RhinoBase_Object::Brep:
                aShape   = aBuilder.Brep (*theObject.brep, aLost, &aFaces);
                isHealed = true;
                break;
            case RhinoBase_Object::Extrusion:
                aShape   = aBuilder.Extrusion (*theObject.extrusion);
                isHealed = true;
                break;
            case RhinoBase_Object::Curve:
                aShape = aBuilder.Curve (*theObject.curve);
                break;
            case RhinoBase_Object::Surface:
                aShape = aBuilder.Surface (*theObject.surface);
                break;
            default:
                break;
        }
    } catch (const Standard_Failure& aFailure) {
        VELTO_LOG_WARNING ("3dm file: an object's geometry failed to convert: " << aFailure.GetMessageString());
        aShape.Nullify();
    }
    if (aLost.Faces > 0 || aLost.Edges > 0) {
        // The file's B-rep reaches every output without them: a loss.
        std::string aWhat = aLost.Faces > 0 ? std::to_string (aLost.Faces) + " face(s)" : std::string();
        if (aLost.Edges > 0) {
            aWhat += (aWhat.empty() ? "" : " and ") + std::to_string (aLost.Edges) + " edge(s)";
        }
        VELTO_LOG_CONVERSION_ERROR (theErrors, "3dm file: object '" << theObject.attributes.name.c_str() << "': " << aWhat
                                                                    << " of its B-rep have geometry that cannot be converted; "
                                                                       "they are left out");
    }
    if (aShape.IsNull() || !isHealed) {
        return aShape;
    }
    try {
        Base_ProgressScope                     aScope (theStatus, -1.f);
        opencascade::handle<BRepTools_ReShape> aHistory;
        // Taken before healing, which changes the edges in place.
        const std::vector<RhinoModelG_BRepRepresentationProvider_Measured> aMeasured =
            RhinoModelG_BRepRepresentationProvider_Measure (aShape, aFaces);
        const TopoDS_Shape aHealed = FixShape (aShape, Precision::Confusion() * std::max (theScale, 1.), 1., aScope, aHistory);
        if (!aHealed.IsNull()) {
            aShape = aHealed;
            // The faces healing moved beyond what integration can tell apart,
            // measured where it touched them: refitted, or bounded otherwise.
            // Applied, not looked up: a face replaced once may have its edges
            // replaced again by later steps.
            std::vector<size_t>       aTouched;
            std::vector<TopoDS_Shape> aNew (aMeasured.size());
            for (size_t i = 0; i < aMeasured.size(); ++i) {
                aNew[i] = aHistory.IsNull() ? TopoDS_Shape (aMeasured[i].Face) : aHistory->Apply (aMeasured[i].Face);
                if (!aNew[i].IsNull() && !aMeasured[i].Copy.IsNull()
                    && (aMeasured[i].IsRefitted || RhinoModelG_BRepRepresentationProvider_Bounds (aNew[i]) != aMeasured[i].Bounds)) {
                    aTouched.push_back (i);
                }
            }
            // Each face on its own: the figures do not depend on the threads.
            std::vector<std::pair<double, double>> anAreas (aTouched.size());
            Base_ParallelFor (aTouched.size(), [&] (size_t k) {
                anAreas[k] = {RhinoModelG_BRepRepresentationProvider_Area (aMeasured[aTouched[k]].Copy),
                              RhinoModelG_BRepRepresentationProvider_Area (aNew[aTouched[k]])};
            });
            for (size_t k = 0; k < aTouched.size(); ++k) {
                const RhinoModelG_BRepRepresentationProvider_Measured& aFace = aMeasured[aTouched[k]];
                if (!(anAreas[k].first > 0.)) {
                    continue;
                }
                const double aChange = anAreas[k].second / anAreas[k].first - 1.;
                if (std::abs (aChange) > 1e-6) {
                    VELTO_LOG_WARNING ("3dm file: face " << aFace.Index + 1 << " of object '" << theObject.attributes.name.c_str() << "': "
                                                         << (aFace.IsRefitted ? "healing fits its trims anew to its edges' curves, which they do "
                                                                                "not follow within the edges' tolerance"
                                                                              : "healing mends its loops within their edges' tolerance")
                                                         << "; its area changes by " << aChange * 100. << " %");
                }
            }
        }
        // Healing orients the solids' shells itself (and leaves them as read
        // where the faces' boundaries cannot be trusted).
    } catch (const Standard_Failure& aFailure) {
        VELTO_LOG_WARNING ("3dm file: healing a body failed: " << aFailure.GetMessageString());
    }
    return aShape;
}

void RhinoModelG_BRepRepresentationProvider::Feed (ModelData_BRepRepresentation& theRep, velto::Base_ProgressStatus& theStatus) const
{
    const TopoDS_Shape aShape = Convert (*myObject, myScale, myParameters.ReadPCurves(), theStatus, myFileSize,
                                         theRep.Impl() ? theRep.Impl()->Errors().get() : nullptr);
    if (theStatus.WasCanceled()) {
        throw Base_Exception (Base_UTF16String ("Conversion of 3dm geometry was cancelled"));
    }
    if (aShape.IsNull()) {
        VELTO_LOG_WARNING ("3dm file: the geometry of object '" << myObject->attributes.name.c_str() << "' does not convert");
        return;
    }
    theRep.Add (ModelData_ShapeFactory::Create (aShape));
}

} // namespace internal
} // namespace velto
