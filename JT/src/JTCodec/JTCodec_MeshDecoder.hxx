#ifndef _JTCodec_MeshDecoder_HeaderFile
#define _JTCodec_MeshDecoder_HeaderFile

#include <JTCodec_MeshCodec.hxx>

namespace velto {
namespace internal {
namespace jtspec {

//! Answers the traversal's questions from the driver's symbol streams. A
//! symbol that cannot belong to a mesh stops the decoding (failed run)
//! instead of reaching outside the streams, the stack or the mesh.
class VELTO_EXPORT MeshDecoder : public MeshCodec
{
protected:
    int32_t ioVtxInit() override
    {
        myMaxSlots = computeMaxSlots();
        return ioVtx (-1, -1);
    }
    int32_t ioVtx (int32_t theFace, int32_t theSlot) override;
    int32_t ioFace (int32_t theVertex, int32_t theSlot) override;
    int32_t ioSplitFace (int32_t theVertex, int32_t theSlot) override;
    int32_t ioSplitPos (int32_t theVertex, int32_t theSlot) override;
    void    reserve() override;

private:
    //! Incidence slots either side of the mesh may hold.
    size_t computeMaxSlots() const;
    //! The bound of the streams being decoded, taken at each component's
    //! start rather than summed again for every vertex and face.
    size_t maxSlots() const { return myMaxSlots != 0 ? myMaxSlots : computeMaxSlots(); }

private:
    size_t myMaxSlots = 0;
};

} // namespace jtspec
} // namespace internal
} // namespace velto

#endif
