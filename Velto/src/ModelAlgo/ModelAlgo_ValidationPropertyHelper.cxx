#include <ModelAlgo_ValidationPropertyHelper.hxx>

#include <ModelAlgo_ValidationPropertyData.hxx>
#include <ModelData_Point.hxx>
#include <X3DBase_VoidNodeVisitor.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <GProp_PrincipalProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Vec.hxx>

namespace velto {
namespace internal {

namespace {

bool ModelAlgo_VPHelper_Contains (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType)
{
    return TopExp_Explorer (theShape, theType).More();
}

void ModelAlgo_VPHelper_Store (const gp_Vec& theAxis, ModelData_Direction& theTarget)
{
    const double aLength = theAxis.Magnitude();
    if (aLength > 0.) {
        theTarget = ModelData_Direction (theAxis.X() / aLength, theAxis.Y() / aLength, theAxis.Z() / aLength);
    }
}

//! Sums the areas of the triangle face sets it meets; a set whose indices
//! point outside its arrays adds nothing.
class ModelAlgo_X3DSurfaceAreaCalculator : public X3DBase_VoidNodeVisitor
{
public:
    using X3DBase_VoidNodeVisitor::VisitEnter;

    bool VisitEnter (const X3DGeometry3D_IndexedFaceSet& theNode) override
    {
        if (!theNode.HasValidIndices()) {
            return false;
        }
        double aSum = 0.;
        for (int f = 0; f < theNode.NumberOfFaces(); ++f) {
            const gp_Pnt& aQ0 = theNode.Coordinate (f, 0);
            const gp_Pnt& aQ1 = theNode.Coordinate (f, 1);
            const gp_Pnt& aQ2 = theNode.Coordinate (f, 2);
            aSum += gp_Vec (aQ0, aQ1).Crossed (gp_Vec (aQ0, aQ2)).Magnitude();
        }
        aSum /= 2.;
        if (aSum > 0.) {
            myArea = myArea < 0. ? aSum : myArea + aSum;
        }
        return false;
    }

    double Area() const { return myArea; }

private:
    double myArea = -1.;
};

} // namespace

double ModelAlgo_ValidationPropertyHelper::ComputeSurfaceArea (const opencascade::handle<Poly_Triangulation>& theTriangulation)
{
    if (theTriangulation.IsNull()) {
        return 0.;
    }
    double aSum = 0.;
    for (int i = 1; i <= theTriangulation->NbTriangles(); ++i) {
        int aN1 = 0, aN2 = 0, aN3 = 0;
        theTriangulation->Triangle (i).Get (aN1, aN2, aN3);
        const gp_Pnt aP1 = theTriangulation->Node (aN1);
        const gp_Pnt aP2 = theTriangulation->Node (aN2);
        const gp_Pnt aP3 = theTriangulation->Node (aN3);
        aSum += gp_Vec (aP1, aP2).Crossed (gp_Vec (aP1, aP3)).Magnitude();
    }
    return aSum / 2.;
}

double ModelAlgo_ValidationPropertyHelper::ComputeSurfaceArea (const TopoDS_Shape& theShape)
{
    if (theShape.IsNull() || !ModelAlgo_VPHelper_Contains (theShape, TopAbs_FACE)) {
        return -1.;
    }
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties (theShape, aProps, false);
    return aProps.Mass();
}

double ModelAlgo_ValidationPropertyHelper::ComputeVolume (const TopoDS_Shape& theShape)
{
    if (theShape.IsNull() || !ModelAlgo_VPHelper_Contains (theShape, TopAbs_SOLID)) {
        return -1.;
    }
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps, false, false);
    return aProps.Mass();
}

bool ModelAlgo_ValidationPropertyHelper::ComputeVPData (const TopoDS_Shape& theShape,
                                                       ModelAlgo_ValidationPropertyData& theData,
                                                       bool theWithArea)
{
    theData.Reset();
    if (theShape.IsNull()) {
        return false;
    }
    GProp_GProps aProps;
    if (ModelAlgo_VPHelper_Contains (theShape, TopAbs_SOLID)) {
        BRepGProp::VolumeProperties (theShape, aProps, false, false);
        theData.Volume() = aProps.Mass();
        if (theWithArea) {
            theData.SurfaceArea() = ComputeSurfaceArea (theShape);
        }
    } else if (ModelAlgo_VPHelper_Contains (theShape, TopAbs_FACE)) {
        BRepGProp::SurfaceProperties (theShape, aProps, false);
        if (theWithArea) {
            theData.SurfaceArea() = aProps.Mass();
        }
    } else if (ModelAlgo_VPHelper_Contains (theShape, TopAbs_EDGE)) {
        BRepGProp::LinearProperties (theShape, aProps, false);
    } else {
        // Vertices only, or nothing: the mean of the vertex points.
        gp_XYZ aSum (0., 0., 0.);
        int    aCount = 0;
        for (TopExp_Explorer anExp (theShape, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
            aSum += BRep_Tool::Pnt (TopoDS::Vertex (anExp.Current())).XYZ();
            ++aCount;
        }
        if (aCount > 0) {
            aSum /= aCount;
        }
        theData.Centroid() = ModelData_Point (aSum.X(), aSum.Y(), aSum.Z());
        return false;
    }
    const gp_Pnt aCentre = aProps.CentreOfMass();
    theData.Centroid()   = ModelData_Point (aCentre.X(), aCentre.Y(), aCentre.Z());
    const GProp_PrincipalProps aPrincipal = aProps.PrincipalProperties();
    ModelAlgo_VPHelper_Store (aPrincipal.FirstAxisOfInertia(), theData.FirstAxisOfInertia());
    ModelAlgo_VPHelper_Store (aPrincipal.SecondAxisOfInertia(), theData.SecondAxisOfInertia());
    ModelAlgo_VPHelper_Store (aPrincipal.ThirdAxisOfInertia(), theData.ThirdAxisOfInertia());
    return true;
}

void ModelAlgo_ValidationPropertyHelper::ComputeCentroid (const TopoDS_Shape& theShape, ModelData_Point& thePoint)
{
    ModelAlgo_ValidationPropertyData aData;
    ComputeVPData (theShape, aData, false);
    thePoint = aData.Centroid();
}

double ModelAlgo_ValidationPropertyHelper::ComputeSurfaceArea (const X3DCore_X3DNode& theNode)
{
    ModelAlgo_X3DSurfaceAreaCalculator aCalculator;
    theNode.Accept (aCalculator);
    return aCalculator.Area();
}

double ModelAlgo_ValidationPropertyHelper::ComputeVolume (const X3DCore_X3DNode&)
{
    return -1.;
}

void ModelAlgo_ValidationPropertyHelper::ComputeCentroid (const X3DCore_X3DNode&, ModelData_Point&)
{
}

bool ModelAlgo_ValidationPropertyHelper::ComputeVPData (const X3DCore_X3DNode& theNode, ModelAlgo_ValidationPropertyData& theData)
{
    theData.Reset();
    theData.Volume()      = -1.;
    theData.SurfaceArea() = ComputeSurfaceArea (theNode);
    return true;
}

} // namespace internal
} // namespace velto
