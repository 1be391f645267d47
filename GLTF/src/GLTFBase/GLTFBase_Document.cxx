/*
 * Implements the lookups and small rules of the document model: named attributes of a primitive,
 * the default scene, and the component count and file name of each accessor type. The buffer
 * builder checks its value counts against these tables, and the serialiser writes the type names.
 */
#include <GLTFBase_Document.hxx>

namespace velto {
namespace internal {

// The search is linear and the order of first insertion is kept, so replacing an accessor id does
// not move the attribute in the written file.
void GLTFBase_MeshPrimitive::SetAttribute (const std::string& theName, const std::string& theAccessorId)
{
    for (std::pair<std::string, std::string>& anAttribute : myAttributes) {
        if (anAttribute.first == theName) {
            anAttribute.second = theAccessorId;
            return;
        }
    }
    myAttributes.emplace_back (theName, theAccessorId);
}

std::string GLTFBase_MeshPrimitive::Attribute (const std::string& theName) const
{
    for (const std::pair<std::string, std::string>& anAttribute : myAttributes) {
        if (anAttribute.first == theName) {
            return anAttribute.second;
        }
    }
    return std::string();
}

bool GLTFBase_Document::SetDefaultScene (GLTFBase_Scene&& theScene, GLTFBase_AppendIdPolicy thePolicy)
{
    const GLTFBase_Scene* aScene = myScenes.Append (std::move (theScene), thePolicy);
    if (!aScene) {
        return false;
    }
    // The id is read from the stored scene, because theScene has been moved from and Append may
    // have generated the id.
    myDefaultSceneId = aScene->myId;
    return true;
}

size_t GLTFBase_Document::ComponentCount (GLTFBase_AccessorType theType)
{
    switch (theType) {
    case GLTFBase_AccessorType::Scalar: return 1;
    case GLTFBase_AccessorType::Vec2: return 2;
    case GLTFBase_AccessorType::Vec3: return 3;
    case GLTFBase_AccessorType::Vec4: return 4;
    case GLTFBase_AccessorType::Mat2: return 4;
    case GLTFBase_AccessorType::Mat3: return 9;
    case GLTFBase_AccessorType::Mat4: return 16;
    }
    // Reached only by a value outside the enumeration.
    return 0;
}

const char* GLTFBase_Document::TypeName (GLTFBase_AccessorType theType)
{
    switch (theType) {
    case GLTFBase_AccessorType::Scalar: return "SCALAR";
    case GLTFBase_AccessorType::Vec2: return "VEC2";
    case GLTFBase_AccessorType::Vec3: return "VEC3";
    case GLTFBase_AccessorType::Vec4: return "VEC4";
    case GLTFBase_AccessorType::Mat2: return "MAT2";
    case GLTFBase_AccessorType::Mat3: return "MAT3";
    case GLTFBase_AccessorType::Mat4: return "MAT4";
    }
    return "";
}

} // namespace internal
} // namespace velto
