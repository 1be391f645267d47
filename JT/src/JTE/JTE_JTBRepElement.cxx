/*
 * Reads a JT B-rep element from a binary buffer into the public fields of JTE_JTBRepElement. Parse
 * takes the header values and the entity counts first, and those counts then decide which topology
 * and geometry blocks follow. Integer arrays go through JTBRepElement_Reader, which picks the
 * codec by file version, and JTBRepElement_CheckBlock holds the topology blocks against their
 * counts. The buffer is consumed front to back, so the order of the reads is the file layout.
 * Parse does not touch Model.
 */
#include <JTE_JTBRepElement.hxx>

#include <JTBRep_Model.hxx>
#include <JTBase_DataError.hxx>
#include <JTBase_ElementRMDriver.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTCodec_CDP2.hxx>
#include <JTCodec_CodecDriver.hxx>
#include <JTCodec_Float64CDP.hxx>
#include <JTCodec_Int32CDP.hxx>

#include <string>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_JTBRepElement, velto::internal::JTBase_Element)

namespace velto {
namespace internal {

// Defined here, where JTBRep_Model is a complete type; the header has just a forward declaration.
JTE_JTBRepElement::~JTE_JTBRepElement() = default;

const JTBase_GUID& JTE_JTBRepElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("873a70c0-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

namespace {

//! One integer packet reader per block: first generation before 10.0,
//! second generation with raw out-of-band values from 10.0 on.
class JTBRepElement_Reader
{
public:
    JTBRepElement_Reader (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
        : myBuffer (theBuffer), myParser (theParser), mySecond (true)
    {
    }

    void operator() (std::vector<int32_t>& theValues, int thePredictor)
    {
        // Emptying the target first means that a second Parse on the same element does not add to
        // old values.
        theValues.clear();
        if (myParser.Version() < 1000) {
            myFirst.Parse (myBuffer, myParser, thePredictor, theValues);
        } else {
            mySecond.Parse (myBuffer, myParser, thePredictor, theValues);
        }
    }

private:
    binary_memory_ibuffer&     myBuffer;
    const JTBase_EntityParser& myParser;
    JTCodec_Int32CDP           myFirst;
    JTCodec_CDP2Int32          mySecond;
};

//! The model makes one entity per counted item: a count must be backed by
//! the block's arrays.
void JTBRepElement_CheckBlock (const std::vector<int32_t>& theArray, int32_t theCount, const char* theKind)
{
    // A count of zero or less passes, and that test also makes the cast to size_t harmless. Longer
    // arrays pass too: 4 faces with 3 entries throw, 4 faces with 5 entries do not.
    if (theCount > 0 && theArray.size() < static_cast<size_t> (theCount)) {
        throw JTBase_DataError (std::string ("JT B-rep ") + theKind + " arrays shorter than their count " + std::to_string (theCount));
    }
}

} // namespace

void JTE_JTBRepElement::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    const int aVersion = theParser.Version();
    JTBase_ElementRMDriver::ParseVersionNumber (theBuffer, theParser);
    // Stays 0 from 9.0 on, where it is not in the data; the CAD tag test at the end relies on
    // that.
    int32_t aBRepVersion = 0;
    if (aVersion < 900) {
        theParser.Parse (theBuffer, aBRepVersion);
    }
    if (aVersion < 1000) {
        theParser.Parse (theBuffer, ReservedValue);
    }
    TopologicalEntityCounts_type& aTopo = TopologicalCounts;
    // The order of this list is the order of the counts in the data, so swapping two pointers
    // would silently swap two counts. The same holds for the geometric counts below.
    for (int32_t* aCount : {&aTopo.Regions, &aTopo.Shells, &aTopo.Faces, &aTopo.Loops, &aTopo.CoEdges, &aTopo.Edges, &aTopo.Vertices}) {
        theParser.Parse (theBuffer, *aCount);
    }
    GeometricEntityCounts_type& aGeom = GeometricCounts;
    for (int32_t* aCount : {&aGeom.Surfaces, &aGeom.PCSCurves, &aGeom.MCSCurves, &aGeom.Points}) {
        theParser.Parse (theBuffer, *aCount);
    }
    // From 10.0 on these four doubles are not read and ModelValues keeps what it had, zeros in a
    // new element.
    if (aVersion < 1000) {
        for (double& aValue : ModelValues) {
            theParser.Parse (theBuffer, aValue);
        }
    }
    // Without regions the read ends here: no geometry, trailing values or CAD tags are taken from
    // the buffer, even if their counts are positive.
    if (aTopo.Regions <= 0) {
        return;
    }
    const int aLag1 = JTCodec_CodecDriver::PredLag1;
    const int aXor1 = JTCodec_CodecDriver::PredXor1;
    {
        // One reader serves all the topology arrays, and the braces end its life before the
        // geometry blocks make their own.
        JTBRepElement_Reader aRead (theBuffer, theParser);
        TopologyData_type&   aData = Topology;
        aRead (aData.Regions.FirstShell, aLag1);
        aRead (aData.Regions.LastShell, aLag1);
        aRead (aData.Regions.Array3, aLag1);
        JTBRepElement_CheckBlock (aData.Regions.FirstShell, aTopo.Regions, "region");
        if (aTopo.Shells > 0) {
            aRead (aData.Shells.FirstFace, aLag1);
            aRead (aData.Shells.LastFace, aLag1);
            aRead (aData.Shells.Array3, aLag1);
            // The last array of the shell, face, loop and coedge blocks uses the XOR predictor,
            // while region, edge and vertex arrays use Lag1 throughout. The predictor has to match
            // the one the data was encoded with, or the values decode wrongly.
            aRead (aData.Shells.Array4, aXor1);
            JTBRepElement_CheckBlock (aData.Shells.FirstFace, aTopo.Shells, "shell");
        }
        if (aTopo.Faces > 0) {
            aRead (aData.Faces.FirstLoop, aLag1);
            aRead (aData.Faces.LastLoop, aLag1);
            aRead (aData.Faces.Surface, aLag1);
            aRead (aData.Faces.Array4, aLag1);
            aRead (aData.Faces.Reversed, aXor1);
            JTBRepElement_CheckBlock (aData.Faces.FirstLoop, aTopo.Faces, "face");
        }
        if (aTopo.Loops > 0) {
            aRead (aData.Loops.FirstCoEdge, aLag1);
            aRead (aData.Loops.LastCoEdge, aLag1);
            aRead (aData.Loops.Array3, aLag1);
            aRead (aData.Loops.Array4, aXor1);
            JTBRepElement_CheckBlock (aData.Loops.FirstCoEdge, aTopo.Loops, "loop");
        }
        if (aTopo.CoEdges > 0) {
            aRead (aData.CoEdges.Edge, aLag1);
            aRead (aData.CoEdges.PCSCurve, aLag1);
            aRead (aData.CoEdges.Array3, aLag1);
            aRead (aData.CoEdges.Reversed, aXor1);
            JTBRepElement_CheckBlock (aData.CoEdges.Edge, aTopo.CoEdges, "coedge");
        }
        if (aTopo.Edges > 0) {
            aRead (aData.Edges.StartVertex, aLag1);
            aRead (aData.Edges.EndVertex, aLag1);
            aRead (aData.Edges.MCSCurve, aLag1);
            aRead (aData.Edges.Array4, aLag1);
            JTBRepElement_CheckBlock (aData.Edges.StartVertex, aTopo.Edges, "edge");
        }
        if (aTopo.Vertices > 0) {
            aRead (aData.Vertices.Array1, aLag1);
            aRead (aData.Vertices.Array2, aLag1);
            JTBRepElement_CheckBlock (aData.Vertices.Array1, aTopo.Vertices, "vertex");
        }
    }
    if (aGeom.Surfaces > 0) {
        SurfacesGeometricData_type& aSurfaces = Geometry.Surfaces;
        aSurfaces.UEntities.Parse (theBuffer, theParser);
        aSurfaces.VEntities.Parse (theBuffer, theParser);
        JTBRepElement_Reader aRead (theBuffer, theParser);
        for (std::vector<int32_t>& aField : aSurfaces.Fields) {
            // The predictor depends on the version here, unlike in the topology blocks: Lag1
            // before 10.0, none from 10.0 on.
            aRead (aField, aVersion < 1000 ? aLag1 : JTCodec_CodecDriver::PredNULL);
        }
        aSurfaces.Weights.Parse (theBuffer, theParser);
        for (std::vector<double>* aValues : {&aSurfaces.ControlPoints, &aSurfaces.UKnots, &aSurfaces.VKnots}) {
            // Cleared by hand because these doubles do not pass through JTBRepElement_Reader,
            // which does it for the integer arrays.
            aValues->clear();
            JTCodec_Float64CDP::ParseVecF64 (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, *aValues);
        }
    }
    if (aGeom.PCSCurves > 0) {
        PCSCurvesGeometricData_type& aPCS = Geometry.PCSCurves;
        // All three flags come before the first list, so they are read together. A list whose flag
        // is 0 takes nothing from the buffer and its vectors are left as they were.
        int32_t                      aHas[3] = {0, 0, 0};
        for (int32_t& aValue : aHas) {
            theParser.Parse (theBuffer, aValue);
        }
        JTBRepElement_Reader aRead (theBuffer, theParser);
        if (aHas[0] != 0) {
            aRead (aPCS.List1, aLag1);
        }
        if (aHas[1] != 0) {
            aRead (aPCS.List2Indices, aLag1);
            aPCS.List2Values.clear();
            JTCodec_Float64CDP::ParseVecF64 (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, aPCS.List2Values);
        }
        if (aHas[2] != 0) {
            aRead (aPCS.List3A, aLag1);
            aRead (aPCS.List3B, aLag1);
        }
        aPCS.Curves.Parse (theBuffer, theParser, 2);
    }
    if (aGeom.MCSCurves > 0) {
        Geometry.MCSCurves.Parse (theBuffer, theParser, 3);
    }
    Geometry.Points.clear();
    if (aGeom.Points > 0) {
        // The count is checked against the buffer at 12 bytes a point before it sizes the array.
        // For 5 points that is 60 bytes and 15 floats; the cast to size_t keeps the multiplication
        // by 3 out of 32-bit range.
        JTBase_DataParser::CheckCount (theBuffer, aGeom.Points, 3 * sizeof (float));
        Geometry.Points.resize (3 * static_cast<size_t> (aGeom.Points));
        for (float& aValue : Geometry.Points) {
            theParser.Parse (theBuffer, aValue);
        }
    }
    for (int32_t& aValue : TrailingValues) {
        theParser.Parse (theBuffer, aValue);
    }
    // Before 9.0 the flag is present just for a B-rep version above 4: 5 has it, 4 does not. From
    // 9.0 on it is read whatever the B-rep version, and tags follow when it equals 1.
    if (aVersion >= 900 || aBRepVersion > 4) {
        uint32_t aFlag = 0;
        theParser.Parse (theBuffer, aFlag);
        if (aFlag == 1) {
            CADTags.Parse (theBuffer, theParser);
        }
    }
}

} // namespace internal
} // namespace velto
