/*
 * Turns a document into glTF JSON, either indented or compact. Serialize picks the rapidjson
 * writer and runs an emitter over the document, which writes the asset, the default scene and then
 * one array per kind of object. References held as ids are looked up in their containers and
 * written as indices, so each array must list its objects in container order. A failure does not
 * stop the walk: a placeholder keeps the JSON well formed, the flag remembers the failure, and
 * Serialize then drops the text.
 */
#include <GLTFBase_Serializer.hxx>

#include <Base_Logger.hxx>
#include <GLTFBase_Document.hxx>

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace velto {
namespace internal {

namespace {

//! One document's JSON emission; the first failure is kept and ends it.
template <typename Writer>
class GLTFBase_JsonEmitter
{
public:
    // Keeps references only, so the writer and the document must outlive the emitter.
    GLTFBase_JsonEmitter (Writer& theWriter, const GLTFBase_Document& theDocument)
    : myWriter (theWriter),
      myDocument (theDocument),
      myIsOk (true)
    {}

    bool Emit()
    {
        myWriter.StartObject();
        Key ("asset");
        myWriter.StartObject();
        Key ("version");
        String (myDocument.myAsset.myVersion);
        myWriter.EndObject();
        // The default scene is optional in glTF, so an empty id leaves the key out.
        if (!myDocument.myDefaultSceneId.empty()) {
            Key ("scene");
            Reference (myDocument.myScenes, myDocument.myDefaultSceneId, "scene");
        }
        // The order of the arrays is free, because indices come from the containers and not from
        // what has been written so far.
        EmitScenes();
        EmitNodes();
        EmitMeshes();
        EmitMaterials();
        EmitAccessors();
        EmitBufferViews();
        EmitBuffers();
        myWriter.EndObject();
        return myIsOk;
    }

private:
    void Key (const char* theKey) { myWriter.Key (theKey); }
    void String (const std::string& theText)
    {
        // The explicit length keeps a text with an embedded null character whole.
        myWriter.String (theText.data(), static_cast<rapidjson::SizeType> (theText.size()));
    }

    void Number (double theValue)
    {
        // JSON has no form for NaN or infinity. The 0 takes the place of the value, as a key
        // without a value would break the writer's nesting.
        if (!std::isfinite (theValue)) {
            Fail ("a number that is not finite cannot be written");
            myWriter.Int (0);
            return;
        }
        myWriter.Double (theValue);
    }

    void Floats (const float* theValues, size_t theCount)
    {
        myWriter.StartArray();
        for (size_t i = 0; i < theCount; ++i) {
            // Widening to double is exact but shows the float's real value: 0.1f is written as
            // 0.10000000149011612.
            Number (static_cast<double> (theValues[i]));
        }
        myWriter.EndArray();
    }

    void Fail (const std::string& theReason)
    {
        // Only the first failure is logged; later ones often follow from it and would only repeat
        // the trouble.
        if (myIsOk) {
            VELTO_LOG_ERROR ("glTF document: " << theReason);
        }
        myIsOk = false;
    }

    template <typename T>
    void Reference (const GLTFBase_IndexedContainer<T>& theContainer, const std::string& theId, const char* theWhat)
    {
        // The id is only a key. What goes into the file is the position in the container, even if
        // the id's text looks like a different number.
        const long long anIndex = theContainer.Index (theId);
        if (anIndex < 0) {
            Fail (std::string ("no ") + theWhat + " \"" + theId + "\"");
            // As in Number, a placeholder fills the slot after a key or in an array.
            myWriter.Int (0);
            return;
        }
        myWriter.Uint64 (static_cast<uint64_t> (anIndex));
    }

    template <typename T>
    void References (const GLTFBase_IndexedContainer<T>& theContainer, const std::vector<std::string>& theIds,
                     const char* theWhat)
    {
        myWriter.StartArray();
        for (const std::string& anId : theIds) {
            Reference (theContainer, anId, theWhat);
        }
        myWriter.EndArray();
    }

    void Name (const std::string& theName)
    {
        // Names are optional, so an empty one writes no key.
        if (!theName.empty()) {
            Key ("name");
            String (theName);
        }
    }

    void EmitScenes()
    {
        // glTF does not allow empty top-level arrays, so the key is left out with the array. The
        // other Emit methods for containers do the same.
        if (myDocument.myScenes.Empty()) {
            return;
        }
        Key ("scenes");
        myWriter.StartArray();
        for (const GLTFBase_Scene& aScene : myDocument.myScenes.Elements()) {
            myWriter.StartObject();
            Name (aScene.myName);
            // An empty node list is omitted for the same reason, as is an empty child list below.
            if (!aScene.myNodes.empty()) {
                Key ("nodes");
                References (myDocument.myNodes, aScene.myNodes, "node");
            }
            myWriter.EndObject();
        }
        myWriter.EndArray();
    }

    void EmitNodes()
    {
        if (myDocument.myNodes.Empty()) {
            return;
        }
        Key ("nodes");
        myWriter.StartArray();
        for (const GLTFBase_Node& aNode : myDocument.myNodes.Elements()) {
            myWriter.StartObject();
            Name (aNode.myName);
            if (!aNode.myChildren.empty()) {
                Key ("children");
                References (myDocument.myNodes, aNode.myChildren, "node");
            }
            if (!aNode.myMeshId.empty()) {
                Key ("mesh");
                Reference (myDocument.myMeshes, aNode.myMeshId, "mesh");
            }
            // A default-built node supplies the values that glTF assumes when a key is missing, so
            // only differing parts are written: a rotation of 0, 0, 0, 1 disappears. A NaN differs
            // from everything, so it still reaches Number and is refused. Changing the defaults in
            // the struct would change the meaning of the omitted keys.
            const GLTFBase_Node aDefault;
            if (aNode.myRotation != aDefault.myRotation) {
                Key ("rotation");
                Floats (aNode.myRotation.data(), 4);
            }
            if (aNode.myScale != aDefault.myScale) {
                Key ("scale");
                Floats (aNode.myScale.data(), 3);
            }
            if (aNode.myTranslation != aDefault.myTranslation) {
                Key ("translation");
                Floats (aNode.myTranslation.data(), 3);
            }
            myWriter.EndObject();
        }
        myWriter.EndArray();
    }

    void EmitMeshes()
    {
        if (myDocument.myMeshes.Empty()) {
            return;
        }
        Key ("meshes");
        myWriter.StartArray();
        for (const GLTFBase_Mesh& aMesh : myDocument.myMeshes.Elements()) {
            myWriter.StartObject();
            Name (aMesh.myName);
            Key ("primitives");
            myWriter.StartArray();
            for (const GLTFBase_MeshPrimitive& aPrimitive : aMesh.myPrimitives) {
                myWriter.StartObject();
                Key ("attributes");
                myWriter.StartObject();
                // Attributes are written in their stored order, each name as a key with the index
                // of its accessor.
                for (const std::pair<std::string, std::string>& anAttribute : aPrimitive.myAttributes) {
                    Key (anAttribute.first.c_str());
                    Reference (myDocument.myAccessors, anAttribute.second, "accessor");
                }
                myWriter.EndObject();
                // Without indices the key is missing, and a reader takes the vertices in their
                // order.
                if (!aPrimitive.myIndicesAccessorId.empty()) {
                    Key ("indices");
                    Reference (myDocument.myAccessors, aPrimitive.myIndicesAccessorId, "accessor");
                }
                if (!aPrimitive.myMaterialId.empty()) {
                    Key ("material");
                    Reference (myDocument.myMaterials, aPrimitive.myMaterialId, "material");
                }
                // Triangles, mode 4, is what glTF assumes when the key is missing.
                if (aPrimitive.myMode != 4) {
                    Key ("mode");
                    myWriter.Int (aPrimitive.myMode);
                }
                myWriter.EndObject();
            }
            myWriter.EndArray();
            myWriter.EndObject();
        }
        myWriter.EndArray();
    }

    void EmitMaterials()
    {
        if (myDocument.myMaterials.Empty()) {
            return;
        }
        // As for nodes, the struct's initial values must stay equal to the glTF defaults, since a
        // factor equal to them is not written.
        const GLTFBase_Material aDefault;
        Key ("materials");
        myWriter.StartArray();
        for (const GLTFBase_Material& aMaterial : myDocument.myMaterials.Elements()) {
            myWriter.StartObject();
            Name (aMaterial.myName);
            // This object is written even when all its factors are defaults; an empty one is valid
            // and means the same.
            Key ("pbrMetallicRoughness");
            myWriter.StartObject();
            if (aMaterial.myBaseColorFactor != aDefault.myBaseColorFactor) {
                Key ("baseColorFactor");
                Floats (aMaterial.myBaseColorFactor.data(), 4);
            }
            if (aMaterial.myMetallicFactor != aDefault.myMetallicFactor) {
                Key ("metallicFactor");
                Number (aMaterial.myMetallicFactor);
            }
            if (aMaterial.myRoughnessFactor != aDefault.myRoughnessFactor) {
                Key ("roughnessFactor");
                Number (aMaterial.myRoughnessFactor);
            }
            myWriter.EndObject();
            if (aMaterial.myEmissiveFactor != aDefault.myEmissiveFactor) {
                Key ("emissiveFactor");
                Floats (aMaterial.myEmissiveFactor.data(), 3);
            }
            // Opaque is the glTF default and is omitted, which leaves just two modes to tell
            // apart.
            if (aMaterial.myAlphaMode != GLTFBase_AlphaMode::Opaque) {
                Key ("alphaMode");
                myWriter.String (aMaterial.myAlphaMode == GLTFBase_AlphaMode::Blend ? "BLEND" : "MASK");
            }
            // The cutoff has a meaning only in mask mode, so a value set under another mode is
            // ignored.
            if (aMaterial.myAlphaMode == GLTFBase_AlphaMode::Mask && aMaterial.myAlphaCutoff != aDefault.myAlphaCutoff) {
                Key ("alphaCutoff");
                Number (aMaterial.myAlphaCutoff);
            }
            if (aMaterial.myDoubleSided) {
                Key ("doubleSided");
                myWriter.Bool (true);
            }
            myWriter.EndObject();
        }
        myWriter.EndArray();
    }

    void EmitAccessors()
    {
        if (myDocument.myAccessors.Empty()) {
            return;
        }
        Key ("accessors");
        myWriter.StartArray();
        for (const GLTFBase_Accessor& anAccessor : myDocument.myAccessors.Elements()) {
            myWriter.StartObject();
            // An accessor may lack a view in glTF, so an empty id is no error here, whereas an id
            // that is not found is one.
            if (!anAccessor.myBufferViewId.empty()) {
                Key ("bufferView");
                Reference (myDocument.myBufferViews, anAccessor.myBufferViewId, "buffer view");
            }
            if (anAccessor.myByteOffset != 0) {
                Key ("byteOffset");
                myWriter.Uint64 (anAccessor.myByteOffset);
            }
            Key ("componentType");
            // The enumerators carry the numeric codes of the format, so the cast gives the file
            // value, such as 5126 for Float. Their values must not be renumbered.
            myWriter.Int (static_cast<int> (anAccessor.myComponentType));
            if (anAccessor.myNormalized) {
                Key ("normalized");
                myWriter.Bool (true);
            }
            // This counts elements, not single values: 24 floats of type VEC3 give 8.
            Key ("count");
            myWriter.Uint64 (anAccessor.myCount);
            Key ("type");
            myWriter.String (GLTFBase_Document::TypeName (anAccessor.myType));
            // The bounds are written as given, one number per component; they are not computed
            // from the data here.
            if (!anAccessor.myMin.empty()) {
                Key ("min");
                Floats (anAccessor.myMin.data(), anAccessor.myMin.size());
            }
            if (!anAccessor.myMax.empty()) {
                Key ("max");
                Floats (anAccessor.myMax.data(), anAccessor.myMax.size());
            }
            myWriter.EndObject();
        }
        myWriter.EndArray();
    }

    void EmitBufferViews()
    {
        if (myDocument.myBufferViews.Empty()) {
            return;
        }
        Key ("bufferViews");
        myWriter.StartArray();
        for (const GLTFBase_BufferView& aView : myDocument.myBufferViews.Elements()) {
            myWriter.StartObject();
            Key ("buffer");
            // A view cannot exist without its buffer, so the reference is written without a test
            // and an empty or unknown id fails the document.
            Reference (myDocument.myBuffers, aView.myBufferId, "buffer");
            if (aView.myByteOffset != 0) {
                Key ("byteOffset");
                myWriter.Uint64 (aView.myByteOffset);
            }
            Key ("byteLength");
            myWriter.Uint64 (aView.myByteLength);
            // None stands for a view without a target and has no code in the format, so its 0 must
            // not reach the file.
            if (aView.myTarget != GLTFBase_BufferViewTarget::None) {
                Key ("target");
                myWriter.Int (static_cast<int> (aView.myTarget));
            }
            myWriter.EndObject();
        }
        myWriter.EndArray();
    }

    void EmitBuffers()
    {
        if (myDocument.myBuffers.Empty()) {
            return;
        }
        Key ("buffers");
        myWriter.StartArray();
        for (const GLTFBase_Buffer& aBuffer : myDocument.myBuffers.Elements()) {
            myWriter.StartObject();
            // In a GLB file the missing URI is what tells a reader to take the data from the
            // binary chunk.
            if (!aBuffer.myUri.empty()) {
                Key ("uri");
                String (aBuffer.myUri);
            }
            Key ("byteLength");
            // This is the data's own length without the padding of the chunk: 10 bytes are written
            // as 10 although the GLB chunk holds 12.
            myWriter.Uint64 (aBuffer.myByteLength);
            myWriter.EndObject();
        }
        myWriter.EndArray();
    }

private:
    Writer&                  myWriter;
    const GLTFBase_Document& myDocument;
    // Starts true and is only ever set to false, so one failure anywhere decides the result of
    // Emit.
    bool                     myIsOk;
};

} // namespace

bool GLTFBase_Serializer::Serialize (const GLTFBase_Document& theDocument, bool theIsPretty, std::string& theText)
{
    // Cleared first, so that after a failure the caller holds an empty text and not an earlier
    // one.
    theText.clear();
    rapidjson::StringBuffer aBuffer;
    bool                    isOk = false;
    // The two rapidjson writers do not share virtual methods, so each needs its own instance of
    // the emitter template. Passing the pretty writer as its base class would lose the
    // indentation.
    if (theIsPretty) {
        rapidjson::PrettyWriter<rapidjson::StringBuffer> aWriter (aBuffer);
        aWriter.SetIndent (' ', 2);
        isOk = GLTFBase_JsonEmitter<rapidjson::PrettyWriter<rapidjson::StringBuffer>> (aWriter, theDocument).Emit();
    } else {
        rapidjson::Writer<rapidjson::StringBuffer> aWriter (aBuffer);
        isOk = GLTFBase_JsonEmitter<rapidjson::Writer<rapidjson::StringBuffer>> (aWriter, theDocument).Emit();
    }
    // After a failure the buffer holds complete JSON with placeholder zeros, which would point to
    // wrong objects, so it is not handed out.
    if (isOk) {
        theText.assign (aBuffer.GetString(), aBuffer.GetSize());
    }
    return isOk;
}

} // namespace internal
} // namespace velto
