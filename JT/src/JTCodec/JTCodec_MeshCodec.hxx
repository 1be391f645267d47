#ifndef _JTCodec_MeshCodec_HeaderFile
#define _JTCodec_MeshCodec_HeaderFile

#include <JTCodec_BitVec.hxx>

#include <Base_Macro.hxx>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velto {
namespace internal {
namespace jtspec {

class DualVFMesh;
class MeshCoderDriver;

//! The traversal that the decoder and the encoder share: each question
//! (io...) is answered from the next symbol by the decoder and from the
//! source mesh by the encoder, so both rebuild the same mesh.
class VELTO_EXPORT MeshCodec
{
public:
    MeshCodec() : myDriver (nullptr), myAttrCounter (0) {}
    virtual ~MeshCodec() {}

    void setDriver (MeshCoderDriver* theDriver) { myDriver = theDriver; }
    //! False when the traversal met symbols that describe no mesh (Error()).
    bool run();

    const std::shared_ptr<DualVFMesh>& destination() const { return myDst; }
    const std::string&                 Error() const { return myError; }

protected:
    virtual void    addActiveFace (int32_t theFace);
    virtual void    removeActiveFace (int32_t theFace);
    virtual int32_t ioVtxInit()                                  = 0;
    virtual int32_t ioVtx (int32_t theFace, int32_t theSlot)     = 0;
    virtual int32_t ioFace (int32_t theVertex, int32_t theSlot)  = 0;
    virtual int32_t ioSplitFace (int32_t theVertex, int32_t theSlot) = 0;
    virtual int32_t ioSplitPos (int32_t theVertex, int32_t theSlot)  = 0;
    //! The source's capacities, or the driver's hints.
    virtual void reserve();

    bool    runComponent();
    bool    initNewComponent();
    int32_t activateF (int32_t theVertex, int32_t theSlot);
    int32_t activateV (int32_t theFace, int32_t theSlot);
    void    completeF (int32_t theFace);
    void    completeV (int32_t theVertex, int32_t theSlot);
    void    addVtxToFace (int32_t theVertex, int32_t theVertexSlot, int32_t theFace, int32_t theFaceSlot);
    int32_t nextActiveFace();
    int32_t activeFaceOffset (int32_t theFace) const;
    void    clear();
    //! Stops the traversal; the first reason is kept.
    void    fail (const std::string& theReason);
    bool    failed() const { return !myError.empty(); }

protected:
    MeshCoderDriver*            myDriver;
    std::shared_ptr<DualVFMesh> mySrc;
    std::shared_ptr<DualVFMesh> myDst;
    std::vector<int32_t>        myActiveFaces;
    //! Per face its index in myActiveFaces while it is there: a lookup
    //! from the top would walk the whole front of a large mesh.
    std::vector<int32_t>        myActiveIndex;
    BitVec                      myRemovedFaces;
    int32_t                     myAttrCounter;
    std::string                 myError;
};

} // namespace jtspec
} // namespace internal
} // namespace velto

#endif
