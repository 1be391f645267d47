/*
 * Packs vertex and index data into a single binary stream and keeps the matching buffer, view and
 * accessor records until they are moved into a document. The expected order is AddBuffer,
 * AddBufferView, the accessors of that view, further views, then Output; the adding calls check
 * that the step before them was done. The write position myLength ties the parts together: a new
 * view takes its offset from it, and Record advances it together with the length of the last view.
 * View and accessor ids are decimal positions in the builder's own lists.
 */
#include <GLTFBase_BufferBuilder.hxx>

#include <Base_Logger.hxx>

#include <algorithm>

namespace velto {
namespace internal {

GLTFBase_BufferBuilder::GLTFBase_BufferBuilder (std::unique_ptr<GLTFBase_ResourceWriter> theResourceWriter)
: myResourceWriter (std::move (theResourceWriter)),
  myLength (0),
  myHasBuffer (false),
  myIsOutput (false)
{}

GLTFBase_BufferBuilder::~GLTFBase_BufferBuilder()
{}

bool GLTFBase_BufferBuilder::AddBuffer (const std::string& theId)
{
    // The flag is set only after a stream was obtained, so a failed call can be repeated, while a
    // call after a success is refused.
    if (myHasBuffer || myIsOutput) {
        VELTO_LOG_ERROR ("glTF buffer builder: one buffer only");
        return false;
    }
    myBuffer.myId = theId.empty() ? std::string ("0") : theId;
    myStream      = myResourceWriter->BufferStream (myBuffer.myId, myBuffer.myUri);
    if (!myStream) {
        VELTO_LOG_ERROR ("glTF buffer builder: no stream for buffer \"" << myBuffer.myId << "\"");
        return false;
    }
    myHasBuffer = true;
    return true;
}

bool GLTFBase_BufferBuilder::AddBufferView (GLTFBase_BufferViewTarget theTarget)
{
    if (!myHasBuffer || myIsOutput) {
        VELTO_LOG_ERROR ("glTF buffer builder: a buffer view needs an open buffer");
        return false;
    }
    // Every view starts on a 4-byte boundary, as float and 32-bit index
    // accessors need.
    static const char THE_ZEROS[4] = { 0, 0, 0, 0 };
    // The outer modulo turns a full step of 4 into 0: at length 10 the padding is 2 and the view
    // starts at 12, at length 12 it is 0. The padding counts in myLength but in no view's length.
    const size_t      aPadding     = (4 - myLength % 4) % 4;
    myStream->write (THE_ZEROS, static_cast<std::streamsize> (aPadding));
    myLength += aPadding;
    GLTFBase_BufferView aView;
    // The view starts with length 0, which Record raises as accessors are added. Only the last
    // view can grow, so opening a new one closes the one before it.
    aView.myId         = std::to_string (myBufferViews.size());
    aView.myBufferId   = myBuffer.myId;
    aView.myByteOffset = myLength;
    aView.myTarget     = theTarget;
    myBufferViews.push_back (std::move (aView));
    return true;
}

bool GLTFBase_BufferBuilder::AddAccessor (const float* theValues, size_t theValueCount, size_t theCount,
                                          const GLTFBase_AccessorDesc& theDesc, std::string& theId)
{
    // The values go out as raw bytes, so the declared component type must match the array's type
    // or a reader would decode the bytes wrongly.
    if (theDesc.myComponentType != GLTFBase_ComponentType::Float) {
        VELTO_LOG_ERROR ("glTF buffer builder: float data for a component type that is not FLOAT");
        return false;
    }
    return DoAddAccessor (reinterpret_cast<const char*> (theValues), theValueCount, sizeof (float), theCount, theDesc, theId);
}

bool GLTFBase_BufferBuilder::AddAccessor (const uint32_t* theValues, size_t theValueCount, size_t theCount,
                                          const GLTFBase_AccessorDesc& theDesc, std::string& theId)
{
    if (theDesc.myComponentType != GLTFBase_ComponentType::UnsignedInt) {
        VELTO_LOG_ERROR ("glTF buffer builder: integer data for a component type that is not UNSIGNED_INT");
        return false;
    }
    return DoAddAccessor (reinterpret_cast<const char*> (theValues), theValueCount, sizeof (uint32_t), theCount, theDesc,
                          theId);
}

// Runs before anything is written, so a refused accessor leaves the stream, the lengths and the
// records as they were.
bool GLTFBase_BufferBuilder::CanAdd (size_t theValueCount, size_t theCount, const GLTFBase_AccessorDesc& theDesc) const
{
    if (myBufferViews.empty() || myIsOutput) {
        VELTO_LOG_ERROR ("glTF buffer builder: an accessor needs an open buffer view");
        return false;
    }
    if (theCount == 0) {
        VELTO_LOG_ERROR ("glTF buffer builder: invalid accessor count: 0");
        return false;
    }
    const size_t aComponents = GLTFBase_Document::ComponentCount (theDesc.myType);
    // The values are counted one by one and the elements by type: 8 elements of Vec3 need 24
    // values.
    if (theValueCount != theCount * aComponents) {
        VELTO_LOG_ERROR ("glTF buffer builder: " << theValueCount << " values for " << theCount << " elements of "
                                                 << GLTFBase_Document::TypeName (theDesc.myType));
        return false;
    }
    // An empty min or max is accepted and means that the accessor has none.
    if ((!theDesc.myMin.empty() && theDesc.myMin.size() != aComponents)
        || (!theDesc.myMax.empty() && theDesc.myMax.size() != aComponents)) {
        VELTO_LOG_ERROR ("glTF buffer builder: min or max do not have one value per component");
        return false;
    }
    // Accessors that share a view must follow each other without a gap. After 24 floats the view
    // holds 96 bytes, so the next accessor must give offset 96; the default 0 fits only a view
    // without data.
    if (theDesc.myByteOffset != myBufferViews.back().myByteLength) {
        VELTO_LOG_ERROR ("glTF buffer builder: the accessor's byte offset does not follow the view's data");
        return false;
    }
    return true;
}

// Must follow a successful write of exactly theBytes bytes, since it moves the write position
// without touching the stream.
void GLTFBase_BufferBuilder::Record (size_t theBytes, size_t theCount, const GLTFBase_AccessorDesc& theDesc,
                                     std::string& theId)
{
    // Both lengths grow by the same amount, which keeps the end of the last view equal to the end
    // of the buffer.
    GLTFBase_BufferView& aView = myBufferViews.back();
    myLength += theBytes;
    aView.myByteLength += theBytes;

    GLTFBase_Accessor anAccessor;
    anAccessor.myId            = std::to_string (myAccessors.size());
    anAccessor.myBufferViewId  = aView.myId;
    anAccessor.myByteOffset    = theDesc.myByteOffset;
    anAccessor.myComponentType = theDesc.myComponentType;
    anAccessor.myCount         = theCount;
    anAccessor.myType          = theDesc.myType;
    anAccessor.myNormalized    = theDesc.myNormalized;
    anAccessor.myMin           = theDesc.myMin;
    anAccessor.myMax           = theDesc.myMax;
    theId                      = anAccessor.myId;
    myAccessors.push_back (std::move (anAccessor));
}

bool GLTFBase_BufferBuilder::DoAddAccessor (const char* theBytes, size_t theValueCount, size_t theComponentSize,
                                            size_t theCount, const GLTFBase_AccessorDesc& theDesc, std::string& theId)
{
    // Cleared first, so that a failed check or write leaves the caller with an empty id and not an
    // older one.
    theId.clear();
    if (!CanAdd (theValueCount, theCount, theDesc)) {
        return false;
    }
    const size_t aBytes = theValueCount * theComponentSize;
    myStream->write (theBytes, static_cast<std::streamsize> (aBytes));
    // On a failed stream the accessor is not recorded, and the lengths stay at their values from
    // before the write.
    if (!myStream->good()) {
        VELTO_LOG_ERROR ("glTF buffer builder: the buffer's stream failed");
        return false;
    }
    Record (aBytes, theCount, theDesc, theId);
    return true;
}

bool GLTFBase_BufferBuilder::AddIndexAccessor (const int* theIndices, size_t theCount, std::string& theId)
{
    theId.clear();
    // The description keeps its byte offset of 0, so CanAdd accepts the indices only as the first
    // data of a view.
    GLTFBase_AccessorDesc aDesc;
    aDesc.myType          = GLTFBase_AccessorType::Scalar;
    aDesc.myComponentType = GLTFBase_ComponentType::UnsignedInt;
    if (!CanAdd (theCount, theCount, aDesc)) {
        return false;
    }
    // The pieces pass through a 16 KiB array on the stack. For 10000 indices the loop writes 4096,
    // 4096 and 1808 values, the last count coming from the min with what is left.
    uint32_t     aPiece[4096];
    const size_t aPieceSize = sizeof (aPiece) / sizeof (aPiece[0]);
    for (size_t aStart = 0; aStart < theCount; aStart += aPieceSize) {
        const size_t n = std::min (aPieceSize, theCount - aStart);
        for (size_t k = 0; k < n; ++k) {
            aPiece[k] = static_cast<uint32_t> (theIndices[aStart + k]);
        }
        myStream->write (reinterpret_cast<const char*> (aPiece), static_cast<std::streamsize> (n * sizeof (uint32_t)));
    }
    if (!myStream->good()) {
        VELTO_LOG_ERROR ("glTF buffer builder: the buffer's stream failed");
        return false;
    }
    Record (theCount * sizeof (uint32_t), theCount, aDesc, theId);
    return true;
}

void GLTFBase_BufferBuilder::Reserve (size_t theBytes)
{
    // The data to come is added to what is already written, as the stream takes a total size.
    // Before AddBuffer there is no stream and the call does nothing.
    if (myStream) {
        myStream->reserve (myLength + theBytes);
    }
}

bool GLTFBase_BufferBuilder::Output (GLTFBase_Document& theDocument)
{
    // A repeated call returns true without looking at the document, whatever the first call
    // returned.
    if (myIsOutput) {
        return true;
    }
    // Set before the objects are moved out, which also makes the adding methods refuse from here
    // on.
    myIsOutput = true;
    bool isOk  = true;
    if (myHasBuffer) {
        // The buffer's length is final only now, after all views and their padding.
        myBuffer.myByteLength = myLength;
        isOk                  = theDocument.myBuffers.Append (std::move (myBuffer), GLTFBase_AppendIdPolicy::ThrowOnEmpty) != nullptr;
    }
    theDocument.myBufferViews.Reserve (myBufferViews.size());
    for (GLTFBase_BufferView& aView : myBufferViews) {
        // Append stands left of the && so that it runs for every object even after a failure; the
        // other way round, the first failure would skip the rest.
        isOk = theDocument.myBufferViews.Append (std::move (aView), GLTFBase_AppendIdPolicy::ThrowOnEmpty) && isOk;
    }
    theDocument.myAccessors.Reserve (myAccessors.size());
    for (GLTFBase_Accessor& anAccessor : myAccessors) {
        isOk = theDocument.myAccessors.Append (std::move (anAccessor), GLTFBase_AppendIdPolicy::ThrowOnEmpty) && isOk;
    }
    myBufferViews.clear();
    myAccessors.clear();
    if (!isOk) {
        VELTO_LOG_ERROR ("glTF buffer builder: the document already holds objects of the builder's ids");
    }
    return isOk;
}

} // namespace internal
} // namespace velto
