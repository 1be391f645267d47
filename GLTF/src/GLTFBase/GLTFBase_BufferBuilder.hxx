#ifndef _GLTFBase_BufferBuilder_HeaderFile
#define _GLTFBase_BufferBuilder_HeaderFile

#include <GLTFBase_Document.hxx>
#include <GLTFBase_ResourceWriter.hxx>

#include <memory>

namespace velto {
namespace internal {

//! What an accessor is made of besides its data.
struct GLTFBase_AccessorDesc
{
    GLTFBase_AccessorType  myType          = GLTFBase_AccessorType::Scalar;
    GLTFBase_ComponentType myComponentType = GLTFBase_ComponentType::Float;
    bool                   myNormalized    = false;
    size_t                 myByteOffset    = 0;
    std::vector<float>     myMin;
    std::vector<float>     myMax;
};

//! Lays binary data out in one buffer: buffer views one after the other,
//! each starting on a 4-byte boundary, an accessor per view. The objects
//! stay with the builder until Output moves them into a document.
//!
//! Failures (no open buffer or view, an empty or misshaped accessor) give
//! false with the reason logged; nothing is thrown.
class VELTO_EXPORT GLTFBase_BufferBuilder
{
public:
    explicit GLTFBase_BufferBuilder (std::unique_ptr<GLTFBase_ResourceWriter> theResourceWriter);
    ~GLTFBase_BufferBuilder();

    //! Opens the buffer that takes all later data; an empty id becomes "0".
    bool AddBuffer (const std::string& theId);

    //! Opens a new buffer view in the current buffer.
    bool AddBufferView (GLTFBase_BufferViewTarget theTarget);

    //! Writes theCount elements of the accessor's type from theValues (their
    //! number must be theCount times the type's component count) into the
    //! current buffer view; theId receives the new accessor's id.
    bool AddAccessor (const float* theValues, size_t theValueCount, size_t theCount, const GLTFBase_AccessorDesc& theDesc,
                      std::string& theId);
    bool AddAccessor (const uint32_t* theValues, size_t theValueCount, size_t theCount,
                      const GLTFBase_AccessorDesc& theDesc, std::string& theId);

    //! Writes theCount unsigned 32-bit indices, converted from the ints in
    //! pieces, without a copy of the whole list.
    bool AddIndexAccessor (const int* theIndices, size_t theCount, std::string& theId);

    //! Makes room for that many bytes of data in the buffer, so that a large
    //! buffer does not grow by copies.
    void Reserve (size_t theBytes);

    //! Moves the buffer, the buffer views and the accessors into the
    //! document. Later calls add nothing.
    bool Output (GLTFBase_Document& theDocument);

    GLTFBase_ResourceWriter& GetResourceWriter() { return *myResourceWriter; }

    //! Bytes written to the current buffer so far.
    size_t ByteLength() const { return myLength; }

private:
    bool DoAddAccessor (const char* theBytes, size_t theValueCount, size_t theComponentSize, size_t theCount,
                        const GLTFBase_AccessorDesc& theDesc, std::string& theId);

    //! Checks an accessor of theCount elements against the open view; false
    //! (logged) when it cannot be added.
    bool CanAdd (size_t theValueCount, size_t theCount, const GLTFBase_AccessorDesc& theDesc) const;

    //! Records the accessor of data just written to the open view.
    void Record (size_t theBytes, size_t theCount, const GLTFBase_AccessorDesc& theDesc, std::string& theId);

private:
    std::unique_ptr<GLTFBase_ResourceWriter> myResourceWriter;
    std::shared_ptr<GLTFBase_ByteStream>     myStream;
    GLTFBase_Buffer                          myBuffer;
    std::vector<GLTFBase_BufferView>         myBufferViews;
    std::vector<GLTFBase_Accessor>           myAccessors;
    size_t                                   myLength;
    bool                                     myHasBuffer;
    bool                                     myIsOutput;
};

} // namespace internal
} // namespace velto

#endif
