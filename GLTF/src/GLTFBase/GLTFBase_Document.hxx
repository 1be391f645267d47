#ifndef _GLTFBase_Document_HeaderFile
#define _GLTFBase_Document_HeaderFile

#include <Base_Macro.hxx>

#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

// The glTF 2.0 document as the writer builds it. Objects refer to each other
// by id texts; the writer's ids are decimal indices, and the serialiser turns
// every reference into the index of the object in its container.

//! How an object without an id is appended.
enum class GLTFBase_AppendIdPolicy
{
    ThrowOnEmpty,   //!< an empty id is refused
    GenerateOnEmpty //!< the decimal count of the container, "+" appended while that is taken
};

enum class GLTFBase_ComponentType
{
    UnsignedInt = 5125,
    Float       = 5126
};

enum class GLTFBase_AccessorType
{
    Scalar,
    Vec2,
    Vec3,
    Vec4,
    Mat2,
    Mat3,
    Mat4
};

enum class GLTFBase_BufferViewTarget
{
    None              = 0,
    ArrayBuffer       = 34962,
    ElementArrayBuffer = 34963
};

enum class GLTFBase_AlphaMode
{
    Opaque,
    Mask,
    Blend
};

struct GLTFBase_Asset
{
    std::string myVersion = "2.0";
};

struct GLTFBase_Buffer
{
    std::string myId;
    std::string myUri; //!< empty in a GLB file, whose binary chunk holds the data
    size_t      myByteLength = 0;
};

struct GLTFBase_BufferView
{
    std::string               myId;
    std::string               myBufferId;
    size_t                    myByteOffset = 0;
    size_t                    myByteLength = 0;
    GLTFBase_BufferViewTarget myTarget     = GLTFBase_BufferViewTarget::None;
};

struct GLTFBase_Accessor
{
    std::string            myId;
    std::string            myBufferViewId;
    size_t                 myByteOffset    = 0;
    GLTFBase_ComponentType myComponentType = GLTFBase_ComponentType::Float;
    size_t                 myCount         = 0;
    GLTFBase_AccessorType  myType          = GLTFBase_AccessorType::Scalar;
    bool                   myNormalized    = false;
    std::vector<float>     myMin;
    std::vector<float>     myMax;
};

struct GLTFBase_MeshPrimitive
{
    //! Mode 4: triangles.
    int                                              myMode = 4;
    std::string                                      myIndicesAccessorId;
    std::string                                      myMaterialId;
    std::vector<std::pair<std::string, std::string>> myAttributes; //!< name, accessor id

    //! Replaces the attribute of that name or adds it.
    void SetAttribute (const std::string& theName, const std::string& theAccessorId);
    //! The accessor id of the attribute; empty when there is none.
    std::string Attribute (const std::string& theName) const;
};

struct GLTFBase_Mesh
{
    std::string                         myId;
    std::string                         myName;
    std::vector<GLTFBase_MeshPrimitive> myPrimitives;
};

struct GLTFBase_Material
{
    std::string          myId;
    std::string          myName;
    std::array<float, 4> myBaseColorFactor = { { 1.f, 1.f, 1.f, 1.f } };
    float                myMetallicFactor  = 1.f;
    float                myRoughnessFactor = 1.f;
    std::array<float, 3> myEmissiveFactor  = { { 0.f, 0.f, 0.f } };
    GLTFBase_AlphaMode   myAlphaMode       = GLTFBase_AlphaMode::Opaque;
    float                myAlphaCutoff     = 0.5f;
    bool                 myDoubleSided     = false;
};

struct GLTFBase_Node
{
    std::string              myId;
    std::string              myName;
    std::vector<std::string> myChildren;
    std::string              myMeshId;
    std::array<float, 3>     myTranslation = { { 0.f, 0.f, 0.f } };
    std::array<float, 4>     myRotation    = { { 0.f, 0.f, 0.f, 1.f } }; //!< x, y, z, w
    std::array<float, 3>     myScale       = { { 1.f, 1.f, 1.f } };
};

struct GLTFBase_Scene
{
    std::string              myId;
    std::string              myName;
    std::vector<std::string> myNodes;
};

//! Objects of one kind in order, found by id.
template <typename T>
class GLTFBase_IndexedContainer
{
public:
    //! The stored object; null (and nothing stored) when the id is empty
    //! under ThrowOnEmpty or already taken.
    const T* Append (T&& theObject, GLTFBase_AppendIdPolicy thePolicy)
    {
        if (theObject.myId.empty()) {
            if (thePolicy != GLTFBase_AppendIdPolicy::GenerateOnEmpty) {
                return nullptr;
            }
            theObject.myId = std::to_string (myElements.size());
            while (myIndex.count (theObject.myId) != 0) {
                theObject.myId += '+';
            }
        }
        if (!myIndex.emplace (theObject.myId, myElements.size()).second) {
            return nullptr;
        }
        myElements.push_back (std::move (theObject));
        return &myElements.back();
    }

    //! The position of the object with that id, or -1.
    long long Index (const std::string& theId) const
    {
        const auto anIt = myIndex.find (theId);
        return anIt == myIndex.end() ? -1 : static_cast<long long> (anIt->second);
    }

    const T* Get (const std::string& theId) const
    {
        const long long anIndex = Index (theId);
        return anIndex < 0 ? nullptr : &myElements[static_cast<size_t> (anIndex)];
    }

    T* Get (const std::string& theId)
    {
        const long long anIndex = Index (theId);
        return anIndex < 0 ? nullptr : &myElements[static_cast<size_t> (anIndex)];
    }

    const std::vector<T>& Elements() const { return myElements; }
    size_t                Size() const { return myElements.size(); }
    bool                  Empty() const { return myElements.empty(); }

    void Reserve (size_t theCount)
    {
        myElements.reserve (theCount);
        myIndex.reserve (theCount);
    }

private:
    std::vector<T>                          myElements;
    std::unordered_map<std::string, size_t> myIndex;
};

//! A glTF 2.0 document: asset version "2.0" and the object containers.
class VELTO_EXPORT GLTFBase_Document
{
public:
    GLTFBase_Asset                                 myAsset;
    GLTFBase_IndexedContainer<GLTFBase_Buffer>     myBuffers;
    GLTFBase_IndexedContainer<GLTFBase_BufferView> myBufferViews;
    GLTFBase_IndexedContainer<GLTFBase_Accessor>   myAccessors;
    GLTFBase_IndexedContainer<GLTFBase_Material>   myMaterials;
    GLTFBase_IndexedContainer<GLTFBase_Mesh>       myMeshes;
    GLTFBase_IndexedContainer<GLTFBase_Node>       myNodes;
    GLTFBase_IndexedContainer<GLTFBase_Scene>      myScenes;
    std::string                                    myDefaultSceneId;

    //! Appends the scene and makes it the default one; false when it
    //! cannot be appended.
    bool SetDefaultScene (GLTFBase_Scene&& theScene, GLTFBase_AppendIdPolicy thePolicy);

    //! Components of one element of the type (SCALAR 1 ... MAT4 16).
    static size_t ComponentCount (GLTFBase_AccessorType theType);
    //! The type's name in the file ("SCALAR", "VEC3", ...).
    static const char* TypeName (GLTFBase_AccessorType theType);
};

} // namespace internal
} // namespace velto

#endif
