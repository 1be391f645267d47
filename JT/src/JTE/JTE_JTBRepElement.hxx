/*
 * Holds the raw content of a JT B-rep element: entity counts, topology arrays, geometry arrays and
 * optional CAD tags. Parse fills the counts first and uses them to decide which of the other
 * structures to fill. Topology is index based: regions lead to shells, shells to faces, faces to
 * loops, loops to coedges and coedges to edges, while faces, coedges and edges also point into the
 * geometry. Structures whose count is zero stay empty in a new element.
 */
#ifndef _JTE_JTBRepElement_HeaderFile
#define _JTE_JTBRepElement_HeaderFile

#include <JTBase_Element.hxx>
#include <JTCodec_CompressedCADTagData.hxx>
#include <JTCodec_CompressedControlPointWeightsData.hxx>
#include <JTCodec_CompressedCurveData.hxx>
#include <JTCodec_CompressedEntityListForNonTrivialKnotVector.hxx>

#include <cstdint>
#include <memory>
#include <vector>

namespace velto {
namespace internal {

// A forward declaration is enough, because a std::shared_ptr member does not need the complete
// type.
class JTBRep_Model;

//! Exact geometry as JT B-rep: topology as parallel integer arrays, one
//! entry per entity of a kind; child ranges are inclusive.
class VELTO_EXPORT JTE_JTBRepElement : public JTBase_Element
{
public:
    // A positive count makes Parse read that block, and the block's first array must then have at
    // least that many entries.
    struct TopologicalEntityCounts_type
    {
        int32_t Regions  = 0;
        int32_t Shells   = 0;
        int32_t Faces    = 0;
        int32_t Loops    = 0;
        int32_t CoEdges  = 0;
        int32_t Edges    = 0;
        int32_t Vertices = 0;
    };

    struct GeometricEntityCounts_type
    {
        int32_t Surfaces  = 0;
        int32_t PCSCurves = 0;
        int32_t MCSCurves = 0;
        int32_t Points    = 0;
    };

    // First and last are both part of the range: a region with first shell 4 and last shell 6 has
    // three shells, last - first + 1.
    struct RegionsTopologyData_type
    {
        std::vector<int32_t> FirstShell, LastShell, Array3;
    };
    struct ShellsTopologyData_type
    {
        std::vector<int32_t> FirstFace, LastFace, Array3, Array4;
    };
    struct FacesTopologyData_type
    {
        std::vector<int32_t> FirstLoop, LastLoop, Surface, Array4, Reversed;
    };
    struct LoopsTopologyData_type
    {
        std::vector<int32_t> FirstCoEdge, LastCoEdge, Array3, Array4;
    };
    struct CoEdgesTopologyData_type
    {
        //! PCS curve: negative for none.
        std::vector<int32_t> Edge, PCSCurve, Array3, Reversed;
    };
    struct EdgesTopologyData_type
    {
        //! Vertices: negative for none.
        std::vector<int32_t> StartVertex, EndVertex, MCSCurve, Array4;
    };
    struct VerticesTopologyData_type
    {
        std::vector<int32_t> Array1, Array2;
    };

    // Entry i of the arrays in one block describes the same entity, so these arrays must be
    // changed together.
    struct TopologyData_type
    {
        RegionsTopologyData_type  Regions;
        ShellsTopologyData_type   Shells;
        FacesTopologyData_type    Faces;
        LoopsTopologyData_type    Loops;
        CoEdgesTopologyData_type  CoEdges;
        EdgesTopologyData_type    Edges;
        VerticesTopologyData_type Vertices;
    };

    // The seven Fields arrays are told apart by position: Fields[1] and Fields[2] are the degrees,
    // Fields[3] and Fields[4] the control point counts, and Fields[5] the dimension.
    struct SurfacesGeometricData_type
    {
        JTCodec_CompressedEntityListForNonTrivialKnotVector UEntities, VEntities;
        //! kept, U degree, V degree, U and V control point counts, control
        //! point dimension (4: rational), kept
        std::vector<int32_t>                      Fields[7];
        JTCodec_CompressedControlPointWeightsData Weights;
        std::vector<double>                       ControlPoints, UKnots, VKnots;
    };

    // The three lists are optional and stay empty in a new element when their flag in the data is
    // 0; Curves is read whenever there are PCS curves.
    struct PCSCurvesGeometricData_type
    {
        std::vector<int32_t>        List1;
        std::vector<int32_t>        List2Indices;
        std::vector<double>         List2Values;
        std::vector<int32_t>        List3A, List3B;
        JTCodec_CompressedCurveData Curves;
    };

    struct GeometricData_type
    {
        SurfacesGeometricData_type  Surfaces;
        PCSCurvesGeometricData_type PCSCurves;
        JTCodec_CompressedCurveData MCSCurves;
        //! x, y, z per point
        std::vector<float> Points;
    };

    //! Reads the element after the framework's data; a damaged element
    //! raises JTBase_DataError.
    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);

public:
    JTE_JTBRepElement() {}
    explicit JTE_JTBRepElement (int theObjectId) : JTBase_Element (theObjectId) {}
    ~JTE_JTBRepElement() override;

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 9; }
    // False although the class has its own Parse, so code that looks at this flag does not learn
    // of that method.
    bool IsParsingSupported() const override { return false; }

    DEFINE_STANDARD_RTTIEXT (JTE_JTBRepElement, JTBase_Element)

public:
    uint32_t                      ReservedValue = 0;
    TopologicalEntityCounts_type  TopologicalCounts;
    GeometricEntityCounts_type    GeometricCounts;
    // Read for versions before 10.0; later data leaves the zeros in place.
    double                        ModelValues[4] = {0., 0., 0., 0.};
    TopologyData_type             Topology;
    GeometricData_type            Geometry;
    // Read after the geometry, and just for an element that has regions.
    int32_t                       TrailingValues[7] = {0, 0, 0, 0, 0, 0, 0};
    JTCodec_CompressedCADTagData  CADTags;
    // Null in a new element; Parse leaves it so, and ownership is shared with whoever else holds
    // the pointer.
    std::shared_ptr<JTBRep_Model> Model;
};

} // namespace internal
} // namespace velto

#endif
