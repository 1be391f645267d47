/*
 * Turns one X3D shape node into a JT shape node and a segment that holds its shape LOD. The
 * geometry type picks the branch: face sets become triangle strips, line sets polylines, and point
 * sets a single run of points. Each branch sets the LOD, the shape node and an area. The common
 * tail then reads the coordinates back from the LOD for the box and the counts, so the node
 * describes what was encoded and not the model's own arrays. The appearance is converted last
 * through the generator. Object ids are not given here but in JTWGTopo_ModelBuilder::AddShape.
 */
#include <JTWGMesh_ShapeNodeDriverHelper.hxx>

#include <JTWGMesh_ShapeNodeDriver.hxx>
#include <JTWGMesh_ShapeNodeTarget.hxx>

#include <JTBase_Tools.hxx>
#include <JTDS_ShapeLODSegment.hxx>
#include <JTE_PointSetShapeLODElement.hxx>
#include <JTE_PointSetShapeNodeElement.hxx>
#include <JTE_PolylineSetShapeLODElement.hxx>
#include <JTE_PolylineSetShapeNodeElement.hxx>
#include <JTE_TriStripSetShapeLODElement.hxx>
#include <JTE_TriStripSetShapeNodeElement.hxx>

#include <Base_GDriverContext.hxx>
#include <ModelAlgo_ValidationPropertyHelper.hxx>

#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DRendering_PointSet.hxx>

#include <algorithm>
#include <limits>

namespace velto {
namespace internal {

namespace {

//! The box of a coordinate array as the shape node records it.
BBoxF32 JTWGMesh_ShapeNodeDriverHelper_Box (const JTCodec_CompressedVertexCoordinateArray& theCoordinates)
{
    // The box is measured on the encoded array, which is already placed and in the writer's unit.
    // Components 0, 1 and 2 are unpacked into one float array per axis.
    JTCodec_CompressedVertexCoordinateArray& anArray = const_cast<JTCodec_CompressedVertexCoordinateArray&> (theCoordinates);
    const std::vector<float>                 aX      = anArray.ToData (0);
    const std::vector<float>                 aY      = anArray.ToData (1);
    const std::vector<float>                 aZ      = anArray.ToData (2);
    BBoxF32 aBox;
    // With no vertices the default box is returned, since the seeding from element 0 below needs
    // at least one.
    if (aX.empty()) {
        return aBox;
    }
    aBox.Min = XYZBuffer<float>{aX[0], aY[0], aZ[0]};
    aBox.Max = aBox.Min;
    for (size_t i = 1; i < aX.size(); ++i) {
        aBox.Min.x = std::min (aBox.Min.x, aX[i]);
        aBox.Min.y = std::min (aBox.Min.y, aY[i]);
        aBox.Min.z = std::min (aBox.Min.z, aZ[i]);
        aBox.Max.x = std::max (aBox.Max.x, aX[i]);
        aBox.Max.y = std::max (aBox.Max.y, aY[i]);
        aBox.Max.z = std::max (aBox.Max.z, aZ[i]);
    }
    return aBox;
}

} // namespace

void JTWGMesh_ShapeNodeDriverHelper::Paste (const opencascade::handle<X3DShape_X3DShapeNode>& theNode,
                                            const gp_Trsf&                                   thePlacement,
                                            opencascade::handle<Standard_Transient>&         theResult,
                                            GeneratorPtrType                                 theGenerator)
{
    const opencascade::handle<Standard_Transient> aSource (theNode);
    const opencascade::handle<X3DRendering_X3DGeometryNode>& aGeometry = theNode->Geometry();
    // A shape without geometry is only a warning, while an unknown geometry type or a failed
    // conversion further down is a Fail. In these cases theResult is not touched.
    if (aGeometry.IsNull()) {
        theGenerator->AddWarning (aSource, "Null geometry. Skipped");
        return;
    }
    opencascade::handle<JTE_VertexShapeLODElement>  aLOD;
    opencascade::handle<JTE_VertexShapeNodeElement> aShapeNode;
    float                                           anArea = 0.f;
    const JTCodec_CompressedVertexCoordinateArray*  aCoordinates = nullptr;
    int                                             aPolygons    = 0;
    if (const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaces = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast (aGeometry)) {
        anArea = static_cast<float> (ModelAlgo_ValidationPropertyHelper::ComputeSurfaceArea (*aFaces));
        const opencascade::handle<JTE_TriStripSetShapeLODElement> aStrips = JTWGMesh_ShapeNodeDriver::Paste (aFaces, thePlacement, theGenerator);
        // A face set that could not be encoded leaves aLOD null, and the common check after the
        // branches reports it.
        if (!aStrips.IsNull()) {
            aLOD       = aStrips;
            aShapeNode = new JTE_TriStripSetShapeNodeElement();
            const JTE_TriStripSetShapeLODElement::DataV9& aData = static_cast<const JTE_TriStripSetShapeLODElement::DataV9&> (*aStrips->Data);
            // This pointer looks into the LOD's own data and stays valid because aLOD holds the
            // element until the end of the method.
            aCoordinates = &aData.Data.Representation.VertexRecords.Coordinates;
            aPolygons    = aData.Data.Representation.PolygonCount;
            aShapeNode->QuantizationParameters = aData.Data.Representation.VertexRecords.Quantization;
        }
    } else if (const opencascade::handle<X3DRendering_LineSet> aLines = opencascade::handle<X3DRendering_LineSet>::DownCast (aGeometry)) {
        // A line set without coordinates or without counts falls through with a null LOD and ends
        // in the Fail below.
        if (!aLines->Coord().IsNull() && !aLines->VertexCount().IsNull()) {
            // each polyline takes its count of points in turn, within the array
            double aSum   = 0.;
            size_t aFirst = 0;
            for (const int aCount : *aLines->VertexCount()) {
                // Counts 3 and 2 measure the pairs 0-1 and 1-2, then 3-4; the gap from point 2 to
                // 3 belongs to no polyline. The bound on the array size cuts off a count that asks
                // for more points than there are.
                for (int k = 1; k < aCount && aFirst + static_cast<size_t> (k) < aLines->Coord()->size(); ++k) {
                    aSum += (*aLines->Coord())[aFirst + k].SquareDistance ((*aLines->Coord())[aFirst + k - 1]);
                }
                // A negative count moves the start by nothing; cast to size_t unclamped, it would
                // wrap to a huge offset.
                aFirst += static_cast<size_t> (std::max (0, aCount));
            }
            anArea                                                      = static_cast<float> (aSum * 0.01);
            const opencascade::handle<JTE_PolylineSetShapeLODElement> aPolylines = new JTE_PolylineSetShapeLODElement();
            JTWGMesh_ShapeNodeDriver::PastePointOrPolylineSet (*aLines->Coord(), *aLines->VertexCount(), thePlacement, true, aPolylines, theGenerator);
            aLOD = aPolylines;
            const opencascade::handle<JTE_PolylineSetShapeNodeElement> aNode = new JTE_PolylineSetShapeNodeElement();
            aNode->AreaFactor                                            = 0.01f;
            aShapeNode                                                   = aNode;
        }
    } else if (const opencascade::handle<X3DRendering_PointSet> aPoints = opencascade::handle<X3DRendering_PointSet>::DownCast (aGeometry)) {
        if (!aPoints->Coord().IsNull()) {
            // The limits start inverted so that the first point replaces both. With no points they
            // stay inverted, which is why the box area below is computed only for a non-empty
            // array.
            double aMin[3] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
            double aMax[3] = {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
            for (const ModelData_Point& aPoint : *aPoints->Coord()) {
                const double c[3] = {aPoint.X(), aPoint.Y(), aPoint.Z()};
                for (int i = 0; i < 3; ++i) {
                    aMin[i] = std::min (aMin[i], c[i]);
                    aMax[i] = std::max (aMax[i], c[i]);
                }
            }
            double aBoxArea = 1.;
            if (!aPoints->Coord()->empty()) {
                const double dx = aMax[0] - aMin[0], dy = aMax[1] - aMin[1], dz = aMax[2] - aMin[2];
                // The box surface is held at 1 or more, so a single point still gets the area
                // 0.01. A box of 2 by 3 by 4 gives 2 * (6 + 12 + 8) = 52, and so 0.52.
                aBoxArea        = std::max (1., 2. * (dx * dy + dy * dz + dx * dz));
            }
            anArea = static_cast<float> (aBoxArea * 0.01);
            const opencascade::handle<X3DBase_MFInt32> aCounts = new X3DBase_MFInt32();
            // The encoder expects runs of points, so the whole set is passed as one run.
            aCounts->push_back (static_cast<int> (aPoints->Coord()->size()));
            const opencascade::handle<JTE_PointSetShapeLODElement> aSet = new JTE_PointSetShapeLODElement();
            JTWGMesh_ShapeNodeDriver::PastePointOrPolylineSet (*aPoints->Coord(), *aCounts, thePlacement, false, aSet, theGenerator);
            aLOD = aSet;
            const opencascade::handle<JTE_PointSetShapeNodeElement> aNode = new JTE_PointSetShapeNodeElement();
            aNode->AreaFactor                                         = 0.01f;
            aShapeNode                                                = aNode;
        }
    } else {
        theGenerator->AddFail (aSource, "Unsupported node type. Skipped");
        return;
    }
    if (aLOD.IsNull()) {
        theGenerator->AddFail (aSource, "Failed to convert geometry node. Skipped");
        return;
    }
    // Point and polyline sets share this data type, so one cast serves both branches. For triangle
    // strips it gives null and the values taken in their branch stay.
    if (const JTE_PointAndPolylineSetShapeLODElement::DataV9* aData = dynamic_cast<const JTE_PointAndPolylineSetShapeLODElement::DataV9*> (aLOD->Data.get())) {
        aCoordinates                         = &aData->Data.Representation.Coordinates;
        aShapeNode->QuantizationParameters = aData->Data.Representation.Quantization;
    }
    const opencascade::handle<JTDS_ShapeLODSegment> aSegment = new JTDS_ShapeLODSegment (JTBase_Tools::GenerateGUID());
    aSegment->AddElement (aLOD);

    aShapeNode->UntransformedBox = aCoordinates ? JTWGMesh_ShapeNodeDriverHelper_Box (*aCoordinates) : BBoxF32();
    // The placement is already applied to the coordinates, so both boxes are the same.
    aShapeNode->TransformedBox   = aShapeNode->UntransformedBox;
    aShapeNode->Area             = anArea;
    const int aVertices          = aCoordinates ? static_cast<int> (aCoordinates->Size()) : 0;
    // The ranges have equal ends because the shape has one LOD. The polygon count stays 0 for
    // lines and points.
    aShapeNode->VertexCountRange[0] = aShapeNode->VertexCountRange[1] = aVertices;
    aShapeNode->NodeCountRange[0] = aShapeNode->NodeCountRange[1] = 1;
    aShapeNode->PolygonCountRange[0] = aShapeNode->PolygonCountRange[1] = aPolygons;
    if (const JTE_VertexShapeLODElement::DataV9* aData = dynamic_cast<const JTE_VertexShapeLODElement::DataV9*> (aLOD->Data.get())) {
        // The node repeats the bindings of its LOD, so the two must be taken from the same
        // element.
        aShapeNode->VertexBindings = aData->Bindings;
    }

    opencascade::handle<Standard_Transient> anAttributes;
    // The generator picks the driver for the appearance. Without an appearance, or when the result
    // is not a sequence, the target gets null attributes, which AddShape accepts.
    if (!theNode->Appearance().IsNull()) {
        boost::intrusive_ptr<Base_Binder> aBinder;
        Base_GDriverContext               aContext (theGenerator);
        theGenerator->Impl().Paste (opencascade::handle<Standard_Transient> (theNode->Appearance()), anAttributes, aBinder, aContext, true);
    }
    theResult = new JTWGMesh_ShapeNodeTarget (aShapeNode, aSegment, opencascade::handle<TColStd_HSequenceOfTransient>::DownCast (anAttributes));
}

} // namespace internal
} // namespace velto
