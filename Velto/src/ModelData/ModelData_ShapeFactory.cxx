/*
 * Types kernel shapes by their kind. Create first simplifies the shape, then gives a single kind
 * its view and sends compounds to Sort, which collects free faces and shells, free edges and
 * wires, solids and free vertices in separate passes over one shared map. CreateRoot builds on
 * Create and wraps single kinds into bodies, and CreateBodyList builds on CreateRoot, so a change
 * in Create reaches all three.
 */
#include <ModelData_ShapeFactory.hxx>

#include <Algo_Shape.hxx>
#include <ModelData_Edge.hxx>
#include <ModelData_Face.hxx>
#include <ModelData_Shell.hxx>
#include <ModelData_Solid.hxx>
#include <ModelData_Vertex.hxx>
#include <ModelData_Wire.hxx>

#include <BRep_Builder.hxx>
#include <NCollection_IncAllocator.hxx>
#include <NCollection_Map.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <vector>

namespace velto {

namespace ModelData_ShapeFactoryTool {

// The hasher ignores orientation: a face met once forward and once reversed at the same location
// is one entry and is taken once.
typedef NCollection_Map<TopoDS_Shape, TopTools_ShapeMapHasher> TakenMap;

//! Runs one sorting pass: every sub-shape of theKind found outside
//! theAvoid that is not taken yet is taken (added to theCompound, made on
//! first use, or pushed to theList).
void Pass (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theKind, TopAbs_ShapeEnum theAvoid,
           TakenMap& theTaken, TopoDS_Compound* theCompound, std::vector<TopoDS_Shape>* theList)
{
    BRep_Builder aBuilder;
    // The explorer does not go into shapes of kind theAvoid, so a face inside a shell is not
    // reported as a free face.
    for (TopExp_Explorer anExp (theShape, theKind, theAvoid); anExp.More(); anExp.Next()) {
        const TopoDS_Shape& aSub = anExp.Current();
        // Add answers false for a shape already in the map, which drops repeated occurrences
        // within a pass.
        if (!theTaken.Add (aSub)) {
            continue;
        }
        if (theCompound) {
            // The compound is made only when something is found, so a null compound afterwards
            // tells Sort that its passes found nothing.
            if (theCompound->IsNull()) {
                aBuilder.MakeCompound (*theCompound);
            }
            aBuilder.Add (*theCompound, aSub);
        } else {
            // Callers must give a list whenever they give no compound.
            theList->push_back (aSub);
        }
    }
}

ModelData_Shape Sort (const TopoDS_Shape& theShape)
{
    // Large compounds take many nodes: they come from one arena released
    // with the map.
    TakenMap aTaken (1, new NCollection_IncAllocator (24600));
    // Two passes fill each compound: free faces and then shells go to the sheet, loose edges and
    // then wires to the wireframe.
    TopoDS_Compound aSheet, aWireframe;
    std::vector<TopoDS_Shape> aVertices, aSolids;
    // No pass descends into the containers that own what it looks for, so
    // every kernel sub-shape is visited by the pass of its kind at most.
    Pass (theShape, TopAbs_FACE,   TopAbs_SHELL, aTaken, &aSheet, nullptr);
    Pass (theShape, TopAbs_SHELL,  TopAbs_SOLID, aTaken, &aSheet, nullptr);
    Pass (theShape, TopAbs_EDGE,   TopAbs_WIRE,  aTaken, &aWireframe, nullptr);
    Pass (theShape, TopAbs_WIRE,   TopAbs_FACE,  aTaken, &aWireframe, nullptr);
    Pass (theShape, TopAbs_VERTEX, TopAbs_EDGE,  aTaken, nullptr, &aVertices);
    // Avoiding TopAbs_SHAPE means avoiding nothing, so solids are found at any depth, also inside
    // a compsolid.
    Pass (theShape, TopAbs_SOLID,  TopAbs_SHAPE, aTaken, nullptr, &aSolids);

    // The two IsNull answers differ when exactly one compound was filled. Three free faces and
    // nothing else give one sheet body over theShape itself, not over the collected copy.
    if (aVertices.empty() && aSolids.empty() && aSheet.IsNull() != aWireframe.IsNull()) {
        return ModelData_Body (theShape, aSheet.IsNull() ? ModelData_BT_Wireframe : ModelData_BT_Sheet);
    }
    ModelData_BodyList aList;
    if (!aSheet.IsNull()) {
        // Simplifying unwraps a compound with a single child: one free face beside a solid gives a
        // sheet body over that face, followed by a solid body.
        aList.Append (ModelData_Body (internal::Algo_Shape::TrySimplify (aSheet), ModelData_BT_Sheet));
    }
    if (!aWireframe.IsNull()) {
        aList.Append (ModelData_Body (internal::Algo_Shape::TrySimplify (aWireframe), ModelData_BT_Wireframe));
    }
    for (const TopoDS_Shape& aSolid : aSolids) {
        aList.Append (ModelData_Body (aSolid, ModelData_BT_Solid));
    }
    for (const TopoDS_Shape& aVertex : aVertices) {
        aList.Append (ModelData_Body (aVertex, ModelData_BT_Acorn));
    }
    // A solid that occurs twice at the same location was taken once, so it comes back as a plain
    // body. An empty compound gives an empty list.
    if (aList.Size() == 1) {
        return aList.First();
    }
    return aList;
}

} // namespace ModelData_ShapeFactoryTool

ModelData_Shape ModelData_ShapeFactory::Create (const TopoDS_Shape& theShape)
{
    if (theShape.IsNull()
     || theShape.Orientation() == TopAbs_INTERNAL
     || theShape.Orientation() == TopAbs_EXTERNAL) {
        return ModelData_Shape();
    }
    // Simplify before looking at the kind: a compound around one solid must become a
    // ModelData_Solid, not go through Sort.
    const TopoDS_Shape aShape = internal::Algo_Shape::TrySimplify (theShape);
    switch (aShape.ShapeType()) {
        case TopAbs_SOLID:     return ModelData_Solid (TopoDS::Solid (aShape));
        case TopAbs_SHELL:     return ModelData_Shell (TopoDS::Shell (aShape));
        case TopAbs_FACE:      return ModelData_Face (TopoDS::Face (aShape));
        case TopAbs_WIRE:      return ModelData_Wire (TopoDS::Wire (aShape));
        case TopAbs_EDGE:      return ModelData_Edge (TopoDS::Edge (aShape));
        case TopAbs_VERTEX:    return ModelData_Vertex (TopoDS::Vertex (aShape));
        case TopAbs_COMPOUND:
        case TopAbs_COMPSOLID: return ModelData_ShapeFactoryTool::Sort (aShape);
        default:               return ModelData_Shape();
    }
}

ModelData_Shape ModelData_ShapeFactory::CreateRoot (const TopoDS_Shape& theShape)
{
    const ModelData_Shape aShape = Create (theShape);
    switch (aShape.Type()) {
        case ModelData_ST_Solid:  return ModelData_Body (aShape, ModelData_BT_Solid);
        case ModelData_ST_Shell:
        case ModelData_ST_Face:   return ModelData_Body (aShape, ModelData_BT_Sheet);
        case ModelData_ST_Wire:
        case ModelData_ST_Edge:   return ModelData_Body (aShape, ModelData_BT_Wireframe);
        case ModelData_ST_Vertex: return ModelData_Body (aShape, ModelData_BT_Acorn);
        // Bodies, body lists and null shapes need no wrapping.
        default:                  return aShape;
    }
}

ModelData_BodyList ModelData_ShapeFactory::CreateBodyList (const TopoDS_Shape& theShape)
{
    const ModelData_Shape aShape = CreateRoot (theShape);
    if (aShape.Type() == ModelData_ST_BodyList) {
        return ModelData_BodyList::Cast (aShape);
    }
    // An edge arrives here as a wireframe body and gives a list of one; a null shape leaves the
    // list empty.
    ModelData_BodyList aList;
    if (aShape.Type() == ModelData_ST_Body) {
        aList.Append (ModelData_Body::Cast (aShape));
    }
    return aList;
}

} // namespace velto
