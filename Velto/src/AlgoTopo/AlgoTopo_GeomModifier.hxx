#ifndef _AlgoTopo_GeomModifier_HeaderFile
#define _AlgoTopo_GeomModifier_HeaderFile

#include <AlgoTopo_GeomModification.hxx>
#include <Base_Allocator.hxx>
#include <Base_ShapeHash.hxx>

#include <ShapeBuild_ReShape.hxx>
#include <TopoDS_Shape.hxx>

#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace velto {
namespace internal {

//! Rebuilds a shape with new geometry, bottom-up: each vertex, edge and face
//! whose point, curve or surface the modification replaces is rebuilt, and
//! so is every edge or face that holds a rebuilt one. Replacements are
//! recorded for the bare sub-shapes (forward, no location), so every placed
//! occurrence of a sub-shape gets the one rebuilt shape at its own place.
//!
//! What the modification leaves as it is stays: an edge rebuilt for its
//! vertices keeps its curve and range, a face rebuilt for its edges its
//! surface. The edges of a face whose surface changes are rebuilt too and
//! get pcurves on the new surface: the old ones where the new surface keeps
//! the old one's parametrisation, otherwise computed by the kernel's wire
//! fixing. The input is not changed.
class VELTO_EXPORT AlgoTopo_GeomModifier
{
public:
    //! Rebuilds at once; the result is then ready.
    AlgoTopo_GeomModifier (const TopoDS_Shape& theShape, const std::shared_ptr<AlgoTopo_GeomModification>& theModification);

    //! The three passes and the final rebuild.
    void Perform();

    //! The rebuilt shape (the input itself when nothing changed).
    const TopoDS_Shape& Result() const { return myResult; }

    //! Whether the shape's underlying shape was rebuilt; theNewShape receives
    //! the rebuilt shape placed and oriented as theShape, or theShape itself.
    bool Newshape (const TopoDS_Shape& theShape, TopoDS_Shape& theNewShape) const;

    //! Sets the result to the recorded replacements applied to theShape.
    void Rebuild (TopoDS_Shape& theShape);

    void ProcessVertices();
    void ProcessEdges();
    void ProcessFaces();

private:
    //! The replacement of a face's surface as the modification answered it.
    struct SurfaceAnswer
    {
        boost::intrusive_ptr<Geom_Surface> mySurface;
        TopLoc_Location                    myLocation;
        double                             myTolerance = 0.;
        bool                               myIsNew = false;
    };

    typedef std::unordered_map<TopoDS_Shape, TopoDS_Shape, TShapeMapHash, TShapeMapEqual,
                               Base_Allocator<std::pair<const TopoDS_Shape, TopoDS_Shape>>>
      ReplacementTable;
    typedef std::unordered_map<TopoDS_Shape, SurfaceAnswer, TShapeMapHash, TShapeMapEqual,
                               Base_Allocator<std::pair<const TopoDS_Shape, SurfaceAnswer>>>
      SurfaceTable;
    typedef std::unordered_set<TopoDS_Shape, TShapeMapHash, TShapeMapEqual, Base_Allocator<TopoDS_Shape>> ShapeSet;

    void Record (const TopoDS_Shape& theOld, const TopoDS_Shape& theNew);
    void AskSurfaces();
    //! True when a pcurve on the new surface is still missing.
    bool FillWire (const TopoDS_Shape& theOldWire, const TopoDS_Face& theOldFace, const TopoDS_Face& theNewFace,
                   TopoDS_Shape& theNewWire) const;

private:
    std::shared_ptr<AlgoTopo_GeomModification> myModification;
    TopoDS_Shape                                myShape;
    ReplacementTable                            myReplacements;
    TopoDS_Shape                                myResult;
    opencascade::handle<ShapeBuild_ReShape>     myReShape;
    SurfaceTable                                mySurfaces;      //!< per bare face
    ShapeSet                                    myOnNewSurfaces; //!< bare edges of faces with a new surface
};

} // namespace internal
} // namespace velto

#endif
