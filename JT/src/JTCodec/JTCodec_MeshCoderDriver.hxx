#ifndef _JTCodec_MeshCoderDriver_HeaderFile
#define _JTCodec_MeshCoderDriver_HeaderFile

#include <JTCodec_BitVec.hxx>

#include <Base_Macro.hxx>

#include <cstdint>
#include <memory>
#include <vector>

namespace velto {
namespace internal {
namespace jtspec {

class DualVFMesh;
class MeshCodec;
class MeshDecoder;
class MeshEncoder;

//! Owns the symbol streams of a topologically compressed mesh and runs the
//! decoder (streams to mesh) or the encoder (mesh to streams) over them.
class VELTO_EXPORT MeshCoderDriver
{
public:
    MeshCoderDriver();
    ~MeshCoderDriver();

    //! Copies the streams for decoding; the hints reserve the mesh.
    void setInputData (const std::vector<int32_t>  theDegrees[8],
                       const std::vector<int32_t>& theValences,
                       const std::vector<int32_t>& theGroups,
                       const std::vector<uint16_t>& theFlags,
                       const std::vector<uint64_t>  theMasks[8],
                       const std::vector<uint32_t>& theWideMasks,
                       const std::vector<int32_t>& theSplitFaces,
                       const std::vector<int32_t>& theSplitPositions,
                       uint64_t                     theFaceHint,
                       uint64_t                     theAttrHint);
    //! The mesh to encode; the streams are emptied.
    void setInputData (const std::shared_ptr<DualVFMesh>& theMesh);

    //! False (WARNING) when the streams do not describe a mesh: a split
    //! symbol outside the active faces or the face, missing wide mask words,
    //! more incidences than degree symbols. The mesh is then what was
    //! decoded before the fault.
    bool decode();
    bool encode();

    const std::shared_ptr<DualVFMesh>&  mesh() const { return myMesh; }
    const std::shared_ptr<MeshEncoder>& encoder() const { return myEncoder; }

    int32_t  _nextDegSymbol (int theContext);
    int32_t  _nextValSymbol();
    int32_t  _nextFGrpSymbol();
    uint16_t _nextVtxFlagSymbol();
    uint64_t _nextAttrMaskSymbol (int theContext);
    //! False when fewer words are left than theBits need.
    bool     _nextAttrMaskSymbol (BitVec& theMask, int32_t theBits);
    int32_t  _nextSplitFaceSymbol();
    int32_t  _nextSplitPosSymbol();

    void _setNextDegSymbol (int theContext, int32_t theDegree) { DegreeSymbols[theContext].push_back (theDegree); }
    void _setNextValSymbol (int32_t theValence) { ValenceSymbols.push_back (theValence); }
    void _setNextFGrpSymbol (int32_t theGroup) { GroupSymbols.push_back (theGroup); }
    void _setNextVtxFlagSymbol (uint16_t theFlags) { FlagSymbols.push_back (theFlags); }
    void _setNextAttrMaskSymbol (int theContext, uint64_t theMask) { MaskSymbols[theContext].push_back (theMask); }
    void _setNextAttrMaskSymbol (const BitVec& theMask);
    void _setNextSplitFaceSymbol (int32_t theOffset) { SplitFaceSymbols.push_back (theOffset); }
    void _setNextSplitPosSymbol (int32_t thePosition) { SplitPosSymbols.push_back (thePosition); }

    //! The degree context of a vertex's next face.
    static int _faceCntxt (int32_t theVertex, const DualVFMesh& theMesh);
    //! The mask context of a face of degree up to 64.
    static int _maskCntxt (int32_t theDegree) { return theDegree - 2 < 0 ? 0 : (theDegree - 2 > 7 ? 7 : theDegree - 2); }

    //! Degree symbols of every context: every vertex slot takes one, which
    //! bounds what a decode may allocate.
    size_t numDegreeSymbols() const;

public:
    std::vector<int32_t>  DegreeSymbols[8];
    std::vector<int32_t>  ValenceSymbols;
    std::vector<int32_t>  GroupSymbols;
    std::vector<uint16_t> FlagSymbols;
    std::vector<uint64_t> MaskSymbols[8];
    std::vector<uint32_t> WideMaskWords;
    std::vector<int32_t>  SplitFaceSymbols;
    std::vector<int32_t>  SplitPosSymbols;
    //! Vertices, faces, attributes.
    uint64_t              SizeHints[3];

private:
    std::shared_ptr<MeshCodec>   myCodec;
    std::shared_ptr<DualVFMesh>  myMesh;
    std::shared_ptr<MeshDecoder> myDecoder;
    std::shared_ptr<MeshEncoder> myEncoder;
    //! Degrees 0-7, valences, groups, flags, masks 0-7, wide words, split faces, split positions.
    int32_t                      myPositions[22];
};

} // namespace jtspec
} // namespace internal
} // namespace velto

#endif
