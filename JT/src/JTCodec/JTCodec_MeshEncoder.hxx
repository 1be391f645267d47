#ifndef _JTCodec_MeshEncoder_HeaderFile
#define _JTCodec_MeshEncoder_HeaderFile

#include <JTCodec_MeshCodec.hxx>

#include <vector>

namespace velto {
namespace internal {
namespace jtspec {

//! Answers the traversal's questions from a source mesh and records each
//! answer as a symbol; keeps which source vertex, face and attribute each
//! written one came from.
class VELTO_EXPORT MeshEncoder : public MeshCodec
{
public:
    struct Int32Pair
    {
        int32_t First  = -1;
        int32_t Second = -1;
    };

    void init (const std::shared_ptr<DualVFMesh>& theSource);

    //! Per destination vertex: the source vertex and the slot of the face
    //! it was opened through in that vertex's ring.
    const std::vector<Int32Pair>& DestinationVertexOrigin() const { return myDstVtxOrigin; }
    //! Per destination face: the source face and the rotation.
    const std::vector<Int32Pair>& DestinationFaceOrigin() const { return myDstFaceOrigin; }
    //! Per destination attribute (their numbers run from 0 without gaps):
    //! the source attribute and source face.
    const std::vector<Int32Pair>& AttributeOrigin() const { return myAttrOrigin; }

protected:
    void    addActiveFace (int32_t theFace) override;
    void    removeActiveFace (int32_t theFace) override;
    int32_t ioVtxInit() override;
    int32_t ioVtx (int32_t theFace, int32_t theSlot) override;
    int32_t ioFace (int32_t theVertex, int32_t theSlot) override;
    int32_t ioSplitFace (int32_t theVertex, int32_t theSlot) override;
    int32_t ioSplitPos (int32_t theVertex, int32_t theSlot) override;

    int32_t findUnusedSrcFace();
    bool    isFaceActive (int32_t theFace);

private:
    std::vector<Int32Pair>                 myDstVtxOrigin;
    std::vector<Int32Pair>                 mySrcFaceTarget;
    std::vector<Int32Pair>                 myDstFaceOrigin;
    std::vector<Int32Pair>                 myAttrOrigin;
    //! Per destination face: on the active stack (the stack only ever
    //! holds faces written, which number at most the source's).
    std::vector<char>                      myIsActive;
    BitVec                                 myUsedSrcVertices;
    int32_t                                myUsedCount  = 0;
    int32_t                                myNextUnused = 0;
    int32_t                                mySplitOffset = -1;
};

} // namespace jtspec
} // namespace internal
} // namespace velto

#endif
