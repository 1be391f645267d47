#include <ModelAlgo_BoundingBox.hxx>

#include <Base_ParallelFor.hxx>

#include <ModelAlgo_SceneGraphAccumulatorHelper.hxx>
#include <ModelAlgo_ValidationPropertyData.hxx>
#include <ModelAlgo_ValidationPropertyHelper.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Box2d.hxx>
#include <ModelData_Face.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_RepresentationFilterVisitor.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelG_WriterHelper.hxx>

#include <BRepBndLib.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Face.hxx>
#include <Bnd_Box.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>

#include <unordered_map>
#include <vector>

namespace velto {

namespace {

//! Adds theShape to theBox as the kernel does with its triangulations in
//! use, but a plane face from its geometry: the kernel widens the box of a
//! meshed face by the mesh's deflection, which a plane face's nodes do not
//! need (a 30 mm block of a displayed part would measure 30.24 mm). Its
//! edges bound a plane face exactly; curved faces keep the kernel's box,
//! whose nodes may lie inside the surface by up to the deflection.
void ModelAlgo_BB_AddShape (const TopoDS_Shape& theShape, Bnd_Box& theBox)
{
    bool hasFace = false;
    for (TopExp_Explorer aFaceExp (theShape, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next()) {
        hasFace                  = true;
        const TopoDS_Face& aFace = TopoDS::Face (aFaceExp.Current());
        TopLoc_Location    aLocation;
        const Handle (Geom_Surface)& aSurface = BRep_Tool::Surface (aFace, aLocation);
        const bool isPlane = !aSurface.IsNull() && aSurface->IsKind (STANDARD_TYPE (Geom_Plane));
        BRepBndLib::Add (aFace, theBox, !isPlane);
    }
    if (!hasFace) {
        BRepBndLib::Add (theShape, theBox, true);
        return;
    }
    // Edges and points outside the faces, as the kernel's box takes them.
    for (TopExp_Explorer anEdgeExp (theShape, TopAbs_EDGE, TopAbs_FACE); anEdgeExp.More(); anEdgeExp.Next()) {
        BRepBndLib::Add (anEdgeExp.Current(), theBox, true);
    }
    for (TopExp_Explorer aVertexExp (theShape, TopAbs_VERTEX, TopAbs_EDGE); aVertexExp.More(); aVertexExp.Next()) {
        BRepBndLib::Add (aVertexExp.Current(), theBox, true);
    }
}

//! The box of a kernel shape under a placement (the placement applied after
//! the shape's own location); theIsExact: the kernel's optimal box of the
//! geometry alone, else the box with tolerances and triangulations.
ModelData_Box ModelAlgo_BB_ShapeBox (const TopoDS_Shape& theShape, const gp_Trsf& thePlacement, bool theIsExact = false)
{
    ModelData_Box aResult;
    if (theShape.IsNull()) {
        return aResult;
    }
    TopoDS_Shape aCopy = theShape;
    // Placements of real files scale (IFC's mapped items and unit maps,
    // mirrored instances), but the kernel bounds a face under a scaled
    // location by its parameters unscaled (a plane's are lengths): a part
    // an IFC map scaled by 0.001 got a box a thousand times too wide about
    // its right centre. The shape is bounded under the placement without
    // its scale and the box scaled about the origin after, exact as a
    // uniform scale of an axis-aligned box is.
    gp_Trsf       aScale;
    const gp_Trsf aTotal = thePlacement * aCopy.Location().Transformation();
    if (aTotal.ScaleFactor() != 1.) {
        gp_Trsf aRigid = aTotal;
        aRigid.SetScaleFactor (1.);
        aRigid.SetTranslationPart (aTotal.TranslationPart() / aTotal.ScaleFactor());
        aScale.SetScale (gp::Origin(), aTotal.ScaleFactor());
        aCopy.Location (TopLoc_Location (aRigid), false);
    } else if (thePlacement.Form() != gp_Identity) {
        aCopy.Location (TopLoc_Location (thePlacement) * aCopy.Location(), false);
    }
    Bnd_Box aBox;
    if (theIsExact) {
        BRepBndLib::AddOptimal (aCopy, aBox, false, false);
    } else {
        ModelAlgo_BB_AddShape (aCopy, aBox);
    }
    if (aScale.Form() != gp_Identity && !aBox.IsVoid()) {
        aBox = aBox.Transformed (aScale);
    }
    if (!aBox.IsVoid()) {
        aResult.Add (ModelData_Box (aBox));
    }
    return aResult;
}

//! The box in the frame of the principal axes; theFrame maps model
//! coordinates into that frame.
ModelData_Box ModelAlgo_BB_OrientedBox (const TopoDS_Shape& theShape, const gp_Trsf& thePlacement, gp_Trsf& theFrame)
{
    theFrame = gp_Trsf();
    if (theShape.IsNull()) {
        return ModelData_Box();
    }
    ModelAlgo_ValidationPropertyData aData;
    gp_Trsf aPlacement = thePlacement;
    if (internal::ModelAlgo_ValidationPropertyHelper::ComputeVPData (theShape, aData, false)) {
        const gp_XYZ aC (aData.Centroid().X(), aData.Centroid().Y(), aData.Centroid().Z());
        const gp_XYZ aD1 (aData.FirstAxisOfInertia().X(), aData.FirstAxisOfInertia().Y(), aData.FirstAxisOfInertia().Z());
        const gp_XYZ aD3 (aData.ThirdAxisOfInertia().X(), aData.ThirdAxisOfInertia().Y(), aData.ThirdAxisOfInertia().Z());
        const gp_XYZ anX = aD1.Crossed (aD3.Crossed (aD1));
        if (aD1.Modulus() > 0. && anX.Modulus() > 0.) {
            const gp_Ax3 aSystem {gp_Pnt (aC), gp_Dir (aD1), gp_Dir (anX)};
            theFrame.SetTransformation (aSystem);
            aPlacement.Multiply (theFrame);
        }
    }
    return ModelAlgo_BB_ShapeBox (theShape, aPlacement);
}

//! Boxes one part's representations, in the part's order: a B-rep box
//! replaces what came before it, polygonal boxes are added.
class ModelAlgo_BB_Calculator : public ModelData_Part::RepresentationVisitor
{
public:
    ModelAlgo_BB_Calculator (bool theMinimal, const gp_Trsf& thePlacement)
        : myIsMinimal (theMinimal), myPlacement (thePlacement) {}

    void operator() (const ModelData_BRepRepresentation& theRep) override
    {
        const ModelData_BodyList& aBodies = theRep.Get();
        const TopoDS_Shape aShape = aBodies.IsNull() ? TopoDS_Shape() : aBodies.ToOCC();
        myBox = myIsMinimal ? ModelAlgo_BB_OrientedBox (aShape, myPlacement, myFrame)
                            : ModelAlgo_BB_ShapeBox (aShape, myPlacement);
    }

    void operator() (const ModelData_PolyRepresentation& theRep) override
    {
        const ModelData_PolyShapeList& aShapes = theRep.Get();
        for (size_t i = 0; i < aShapes.Size(); ++i) {
            const ModelData_PolyVertexSet& aSet = aShapes.Element (i);
            for (int v = 0; v < aSet.NumberOfVertices(); ++v) {
                gp_Pnt aPoint = aSet.Coordinate (v);
                aPoint.Transform (myPlacement);
                myBox.Add (ModelData_Point (aPoint));
            }
        }
    }

    bool          myIsMinimal;
    gp_Trsf       myPlacement;
    gp_Trsf       myFrame;
    ModelData_Box myBox;
};

ModelAlgo_BB_Calculator ModelAlgo_BB_PartBox (const ModelData_Part& thePart,
                                              const gp_Trsf& thePlacement,
                                              bool theForced,
                                              bool theMinimal)
{
    ModelAlgo_BB_Calculator                                            aCalculator (theMinimal, thePlacement);
    internal::ModelAlgo_SceneGraphAccumulatorHelper::ForcedFlushFilter aFilter (theForced);
    internal::ModelData_RepresentationFilterVisitor                    aVisitor (aCalculator, aFilter);
    thePart.Accept (aVisitor);
    return aCalculator;
}

template <typename TRoot>
void ModelAlgo_BB_SceneGraph (const TRoot& theRoot, ModelData_Box& theBox, bool theForced)
{
    internal::ModelG_WriterHelper::PlacedPartList aParts;
    internal::ModelG_WriterHelper::AccumulateParts (theRoot, internal::ModelData_SceneGraphElementAnyFilter(), aParts);
    // A part placed only by translations is boxed once: its box moves with
    // it. Other placements change the box's shape and are boxed each. The
    // boxes are computed on all threads, each on its own, and added in the
    // parts' order.
    std::vector<size_t> aBoxOf (aParts.size());
    std::vector<size_t> aComputed;
    std::unordered_map<ModelData_Part, size_t, ModelData_BaseObjectHash> anUnplaced;
    const auto isPlaced = [&] (size_t theIndex) {
        const gp_Trsf& aPlacement = aParts[theIndex].second.first;
        return aPlacement.Form() != gp_Identity && aPlacement.Form() != gp_Translation;
    };
    for (size_t i = 0; i < aParts.size(); ++i) {
        const bool isNew = isPlaced (i) || anUnplaced.emplace (aParts[i].first.first, i).second;
        aBoxOf[i] = isNew ? i : anUnplaced.at (aParts[i].first.first);
        if (isNew) {
            aComputed.push_back (i);
        }
    }
    std::vector<ModelData_Box> aBoxes (aParts.size());
    const auto aCompute = [&] (size_t theIndex) {
        const size_t i = aComputed[theIndex];
        aBoxes[i] = ModelAlgo_BB_PartBox (aParts[i].first.first, isPlaced (i) ? aParts[i].second.first : gp_Trsf(), theForced, false).myBox;
    };
    internal::Base_ParallelFor (aComputed.size(), aCompute);
    for (size_t i = 0; i < aParts.size(); ++i) {
        ModelData_Box aBox = aBoxes[aBoxOf[i]];
        const gp_Trsf& aPlacement = aParts[i].second.first;
        if (!isPlaced (i) && !aBox.IsInfinite() && aPlacement.Form() == gp_Translation) {
            const gp_XYZ& aShift = aPlacement.TranslationPart();
            aBox = ModelData_Box (ModelData_Point (gp_Pnt (aBox.MinCorner()).XYZ() + aShift),
                                  ModelData_Point (gp_Pnt (aBox.MaxCorner()).XYZ() + aShift));
        }
        theBox.Add (aBox);
    }
}

} // namespace

void ModelAlgo_BoundingBox::Compute (const ModelData_Representation& theRep, ModelData_Box& theBox)
{
    ModelAlgo_BB_Calculator aCalculator (false, gp_Trsf());
    theRep.Accept (aCalculator);
    theBox = aCalculator.myBox;
}

void ModelAlgo_BoundingBox::Compute (const ModelData_Representation& theRep,
                                     const ModelData_Transformation& theTrsf,
                                     ModelData_Box& theBox)
{
    ModelAlgo_BB_Calculator aCalculator (false, theTrsf);
    theRep.Accept (aCalculator);
    theBox = aCalculator.myBox;
}

void ModelAlgo_BoundingBox::Compute (const ModelData_Face& theFace, ModelData_Box2d& theBox)
{
    if (theFace.IsNull()) {
        return;
    }
    double aUMin = 0., aUMax = 0., aVMin = 0., aVMax = 0.;
    BRepTools::UVBounds (static_cast<const TopoDS_Face&> (theFace), aUMin, aUMax, aVMin, aVMax);
    theBox.SetXRange (aUMin, aUMax);
    theBox.SetYRange (aVMin, aVMax);
}

void ModelAlgo_BoundingBox::Compute (const ModelData_Shape& theShape,
                                     const ModelData_Transformation& theTrsf,
                                     ModelData_Box& theBox)
{
    theBox = ModelAlgo_BB_ShapeBox (theShape.IsNull() ? TopoDS_Shape() : static_cast<const TopoDS_Shape&> (theShape),
                                    theTrsf);
}

void ModelAlgo_BoundingBox::ComputeExact (const ModelData_Shape&          theShape,
                                          const ModelData_Transformation& theTrsf,
                                          ModelData_Box&                  theBox)
{
    theBox = ModelAlgo_BB_ShapeBox (theShape.IsNull() ? TopoDS_Shape() : static_cast<const TopoDS_Shape&> (theShape),
                                    theTrsf, true);
}

void ModelAlgo_BoundingBox::Compute (const ModelData_Model& theModel, ModelData_Box& theBox, bool theForced)
{
    ModelAlgo_BB_SceneGraph (theModel, theBox, theForced);
}

void ModelAlgo_BoundingBox::Compute (const ModelData_SceneGraphElement& theElement, ModelData_Box& theBox, bool theForced)
{
    ModelAlgo_BB_SceneGraph (theElement, theBox, theForced);
}

void ModelAlgo_BoundingBox::ComputeMin (const ModelData_Part& thePart,
                                        ModelData_Box& theBox,
                                        ModelData_Transformation& theFrame,
                                        bool theForced)
{
    const ModelAlgo_BB_Calculator aCalculator = ModelAlgo_BB_PartBox (thePart, gp_Trsf(), theForced, true);
    theBox   = aCalculator.myBox;
    theFrame = aCalculator.myFrame;
}

void ModelAlgo_BoundingBox::ComputeMin (const ModelData_Representation& theRep,
                                        ModelData_Box& theBox,
                                        ModelData_Transformation& theFrame)
{
    ModelAlgo_BB_Calculator aCalculator (true, gp_Trsf());
    theRep.Accept (aCalculator);
    theBox   = aCalculator.myBox;
    theFrame = aCalculator.myFrame;
}

void ModelAlgo_BoundingBox::ComputeMin (const ModelData_Shape& theShape,
                                        const ModelData_Transformation& theTrsf,
                                        ModelData_Box& theBox,
                                        ModelData_Transformation& theFrame)
{
    gp_Trsf aFrame;
    theBox   = ModelAlgo_BB_OrientedBox (theShape.IsNull() ? TopoDS_Shape() : static_cast<const TopoDS_Shape&> (theShape),
                                         theTrsf, aFrame);
    theFrame = aFrame;
}

void ModelAlgo_BoundingBox::ComputeMin (const ModelData_Shape& theShape, ModelData_Box& theBox, ModelData_Transformation& theFrame)
{
    ComputeMin (theShape, ModelData_Transformation(), theBox, theFrame);
}

} // namespace velto
