/*
 * Loads two sample models and collects their B-spline geometry for other tests. Shapes reads the
 * files, and BSplines walks the faces and edges of what was read, using Unwrap to get at curves
 * hidden under trims. Both keep their result in a function-local static, so the first call does
 * the work and later calls, from other threads too, get the same constant object.
 */
#ifndef _Algo_TestGeometry_HeaderFile
#define _Algo_TestGeometry_HeaderFile

// The B-spline curves and surfaces of two real files, for tests that rebuild
// or transform every one of them.

#include <VeltoTest.hxx>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>

#include <map>
#include <string>
#include <vector>

namespace Algo_TestGeometry {

//! The shapes of linkrods.step and Bottom.brep, read once per process.
inline const std::vector<TopoDS_Shape>& Shapes()
{
    static const std::vector<TopoDS_Shape> THE_SHAPES = [] {
        std::vector<TopoDS_Shape> aShapes;
        // The kernel's translator prints through the default messenger.
        Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_Printer));
        STEPControl_Reader aReader;
        // A file that cannot be read adds no shape and raises no error, so the list may hold fewer
        // than two entries and the position in it does not identify the file.
        if (aReader.ReadFile (VeltoTest::DataPath ("step/linkrods.step").c_str()) == IFSelect_RetDone) {
            aReader.TransferRoots();
            aShapes.push_back (aReader.OneShape());
        }
        TopoDS_Shape aBRep;
        BRep_Builder aBuilder;
        if (BRepTools::Read (aBRep, VeltoTest::DataPath ("brep/Bottom.brep").c_str(), aBuilder)) {
            aShapes.push_back (aBRep);
        }
        return aShapes;
    }();
    return THE_SHAPES;
}

// Peels off trims until another kind of curve is left, then casts that to T. The result is null
// for a null input and for a basis that is not a T, so callers have to test it.
template <typename T, typename Trimmed>
opencascade::handle<T> Unwrap (opencascade::handle<Standard_Transient> theObject)
{
    while (opencascade::handle<Trimmed> aTrim = opencascade::handle<Trimmed>::DownCast (theObject)) {
        theObject = aTrim->BasisCurve();
    }
    return opencascade::handle<T>::DownCast (theObject);
}

// The handles share ownership of the geometry, so a test that wants to modify an entry should work
// on a copy: the same objects belong to the cached shapes and are seen by other tests.
struct Geometry
{
    std::vector<opencascade::handle<Geom_BSplineCurve>>   myCurves;
    std::vector<opencascade::handle<Geom2d_BSplineCurve>> myPCurves;
    std::vector<opencascade::handle<Geom_BSplineSurface>> mySurfaces;
    std::vector<TopoDS_Face>                              myFaces;
};

//! Every B-spline curve, pcurve and surface of the shapes (shared objects
//! once), and every face.
inline const Geometry& BSplines()
{
    static const Geometry THE_GEOMETRY = [] {
        Geometry aGeometry;
        // One map serves all three kinds, as the key is the address of the object. Each recorded
        // object is held by a handle in the result, so its address cannot be used again during the
        // walk.
        std::map<const Standard_Transient*, bool> aSeen;
        for (const TopoDS_Shape& aShape : Shapes()) {
            for (TopExp_Explorer aFaces (aShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
                const TopoDS_Face& aFace = TopoDS::Face (aFaces.Current());
                // Faces are not filtered: one that occurs twice in a shape is listed twice.
                aGeometry.myFaces.push_back (aFace);
                // For a face with a location the kernel returns a transformed copy, which is an
                // object of its own and is recorded as such.
                opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (aFace);
                while (opencascade::handle<Geom_RectangularTrimmedSurface> aTrim =
                           opencascade::handle<Geom_RectangularTrimmedSurface>::DownCast (aSurface)) {
                    aSurface = aTrim->BasisSurface();
                }
                opencascade::handle<Geom_BSplineSurface> aBS = opencascade::handle<Geom_BSplineSurface>::DownCast (aSurface);
                if (aBS && !aSeen[aBS.get()]) {
                    aSeen[aBS.get()] = true;
                    aGeometry.mySurfaces.push_back (aBS);
                }
                for (TopExp_Explorer anEdges (aFace, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
                    const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges.Current());
                    double aF, aL;
                    // An edge between two faces is met once from each, but its 3D curve is
                    // recorded once. An edge without a 3D curve gives null and is skipped. The
                    // range in aF and aL is not used.
                    opencascade::handle<Geom_BSplineCurve> aC =
                        Unwrap<Geom_BSplineCurve, Geom_TrimmedCurve> (BRep_Tool::Curve (anEdge, aF, aL));
                    if (aC && !aSeen[aC.get()]) {
                        aSeen[aC.get()] = true;
                        aGeometry.myCurves.push_back (aC);
                    }
                    // The pcurve belongs to the pair of edge and face, so a shared edge can add
                    // one per face.
                    opencascade::handle<Geom2d_BSplineCurve> aPC =
                        Unwrap<Geom2d_BSplineCurve, Geom2d_TrimmedCurve> (BRep_Tool::CurveOnSurface (anEdge, aFace, aF, aL));
                    if (aPC && !aSeen[aPC.get()]) {
                        aSeen[aPC.get()] = true;
                        aGeometry.myPCurves.push_back (aPC);
                    }
                }
            }
        }
        return aGeometry;
    }();
    return THE_GEOMETRY;
}

} // namespace Algo_TestGeometry

#endif
