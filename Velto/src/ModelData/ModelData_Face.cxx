/*
 * Builds faces with the kernel's makers and keeps each result in the inherited shape handle.
 * Surface() and OuterWire() read the kernel face back and wrap what they find, while Append()
 * edits the held face in place, creating one first when the handle is null.
 */
#include <ModelData_Face.hxx>

#include <ModelData_Factory.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ShapeAnalysis.hxx>
#include <TopoDS.hxx>

namespace velto {

namespace {

TopoDS_Face ModelData_Face_OnSurface (const ModelData_Surface& theSurface, bool theIsBounded)
{
    BRepBuilderAPI_MakeFace aMaker;
    // The tolerance decides when a side of the natural boundary counts as collapsed to a point, as
    // at a sphere's poles, and gets a degenerated edge.
    aMaker.Init (theSurface, theIsBounded, 1e-7);
    return aMaker.Face();
}

} // namespace

ModelData_Face::ModelData_Face (const ModelData_Surface& theSurface, bool theIsBounded)
    : ModelData_Shape (ModelData_Face_OnSurface (theSurface, theIsBounded), true)
{
}

// The false argument turns off the maker's check of which side the wire encloses, so the wire's
// own orientation decides where the material lies.
ModelData_Face::ModelData_Face (const ModelData_Surface& theSurface, const ModelData_Wire& theWire)
    : ModelData_Shape (BRepBuilderAPI_MakeFace (static_cast<const Handle (Geom_Surface)&> (theSurface),
                                                static_cast<const TopoDS_Wire&> (theWire), false).Face(),
                       true)
{
}

ModelData_Face::ModelData_Face (const ModelData_Surface& theSurface, double theUMin, double theUMax, double theVMin, double theVMax)
    : ModelData_Shape (BRepBuilderAPI_MakeFace (static_cast<const Handle (Geom_Surface)&> (theSurface),
                                                theUMin, theUMax, theVMin, theVMax, 1e-7).Face(),
                       true)
{
}

ModelData_Surface ModelData_Face::Surface() const
{
    return internal::ModelData_Factory::Create (BRep_Tool::Surface (TopoDS::Face (static_cast<const TopoDS_Shape&> (*this))));
}

ModelData_Wire ModelData_Face::OuterWire() const
{
    if (IsNull()) {
        return ModelData_Wire();
    }
    const TopoDS_Wire aWire = ShapeAnalysis::OuterWire (TopoDS::Face (static_cast<const TopoDS_Shape&> (*this)));
    return aWire.IsNull() ? ModelData_Wire() : ModelData_Wire (aWire);
}

bool ModelData_Face::Append (const ModelData_Wire& theWire)
{
    if (theWire.IsNull()) {
        return false;
    }
    BRep_Builder aBuilder;
    if (IsNull()) {
        // The new face has no surface yet, only a place for wires to be added.
        TopoDS_Face aFace;
        aBuilder.MakeFace (aFace);
        SetImpl (new internal::ModelData_ShapeImpl (aFace));
    }
    // The wire goes into the kernel's shared face data, so copies that share that data gain it
    // too.
    aBuilder.Add (Impl()->Shape(), static_cast<const TopoDS_Shape&> (theWire));
    return true;
}

} // namespace velto
