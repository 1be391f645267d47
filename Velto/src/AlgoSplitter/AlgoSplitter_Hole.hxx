#ifndef _AlgoSplitter_Hole_HeaderFile
#define _AlgoSplitter_Hole_HeaderFile

#include <AlgoTopo_EdgeFaceIncidenceMap.hxx>
#include <Base_Macro.hxx>

#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>

#include <memory>

namespace velto {
namespace internal {

class AlgoSplitter_HoleVisitor;

//! A closed free boundary wire of a shell being split, of the kind that
//! decides how it is capped. A hole refers to the caller's shell variable,
//! which must outlive it and whose contents may change between sewings.
class VELTO_EXPORT AlgoSplitter_Hole
{
public:
    AlgoSplitter_Hole (const TopoDS_Shell& theShell, const TopoDS_Wire& theWire) : myShell (&theShell), myWire (theWire) {}
    virtual ~AlgoSplitter_Hole() {}

    virtual void Accept (AlgoSplitter_HoleVisitor& theVisitor) = 0;

    const TopoDS_Shell& Shell() const { return *myShell; }
    const TopoDS_Wire&  Wire() const { return myWire; }

private:
    const TopoDS_Shell* myShell;
    TopoDS_Wire         myWire;
};

//! The holes that carry the shell's incidence map, shared by all holes of
//! one shell: a sewer may add faces to it.
class VELTO_EXPORT AlgoSplitter_MappedHole : public AlgoSplitter_Hole
{
public:
    AlgoSplitter_MappedHole (const TopoDS_Shell& theShell, const TopoDS_Wire& theWire,
                             const std::shared_ptr<AlgoTopo_EdgeFaceIncidenceMap>& theMap)
    : AlgoSplitter_Hole (theShell, theWire),
      myMap (theMap)
    {
    }

    const std::shared_ptr<AlgoTopo_EdgeFaceIncidenceMap>& Map() const { return myMap; }

private:
    std::shared_ptr<AlgoTopo_EdgeFaceIncidenceMap> myMap;
};

#define VELTO_ALGOSPLITTER_HOLE(Name, Base)                                                                            \
    class VELTO_EXPORT Name : public Base                                                                              \
    {                                                                                                                  \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
        void Accept (AlgoSplitter_HoleVisitor& theVisitor) override;                                                  \
    };

//! The piece is a box with one face missing.
VELTO_ALGOSPLITTER_HOLE (AlgoSplitter_BoxHole, AlgoSplitter_Hole)
//! A box-like shell of five planar faces that is not a box.
VELTO_ALGOSPLITTER_HOLE (AlgoSplitter_WedgeHole, AlgoSplitter_Hole)
//! The piece lies on one cylinder and on planes across its axis.
VELTO_ALGOSPLITTER_HOLE (AlgoSplitter_CylinderHole, AlgoSplitter_MappedHole)
VELTO_ALGOSPLITTER_HOLE (AlgoSplitter_ConeHole, AlgoSplitter_MappedHole)
VELTO_ALGOSPLITTER_HOLE (AlgoSplitter_TorusHole, AlgoSplitter_MappedHole)
//! The wire lies in a plane.
VELTO_ALGOSPLITTER_HOLE (AlgoSplitter_PlanarHole, AlgoSplitter_Hole)
//! Every edge of the wire is a B-spline curve.
VELTO_ALGOSPLITTER_HOLE (AlgoSplitter_BSplineBoundedHole, AlgoSplitter_Hole)
//! Any other hole.
VELTO_ALGOSPLITTER_HOLE (AlgoSplitter_MultiPlanarHole, AlgoSplitter_MappedHole)

#undef VELTO_ALGOSPLITTER_HOLE

//! The wire is an inner wire of the one face it borders.
class VELTO_EXPORT AlgoSplitter_InnerWireBoundedHole : public AlgoSplitter_Hole
{
public:
    AlgoSplitter_InnerWireBoundedHole (const TopoDS_Shell& theShell, const TopoDS_Wire& theWire, const TopoDS_Face& theFace)
    : AlgoSplitter_Hole (theShell, theWire),
      myFace (theFace)
    {
    }

    void Accept (AlgoSplitter_HoleVisitor& theVisitor) override;

    const TopoDS_Face& Face() const { return myFace; }

private:
    TopoDS_Face myFace;
};

//! Double dispatch over the nine hole kinds.
class VELTO_EXPORT AlgoSplitter_HoleVisitor
{
public:
    virtual ~AlgoSplitter_HoleVisitor() {}
    virtual void operator() (const AlgoSplitter_BoxHole& theHole) = 0;
    virtual void operator() (const AlgoSplitter_BSplineBoundedHole& theHole) = 0;
    virtual void operator() (const AlgoSplitter_ConeHole& theHole) = 0;
    virtual void operator() (const AlgoSplitter_CylinderHole& theHole) = 0;
    virtual void operator() (const AlgoSplitter_InnerWireBoundedHole& theHole) = 0;
    virtual void operator() (const AlgoSplitter_MultiPlanarHole& theHole) = 0;
    virtual void operator() (const AlgoSplitter_PlanarHole& theHole) = 0;
    virtual void operator() (const AlgoSplitter_TorusHole& theHole) = 0;
    virtual void operator() (const AlgoSplitter_WedgeHole& theHole) = 0;
};

} // namespace internal
} // namespace velto

#endif
