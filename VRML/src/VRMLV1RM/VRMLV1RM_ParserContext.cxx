#include <VRMLV1RM_ParserContext.hxx>

#include <VRMLV1RM_DriverTable.hxx>

#include <Base_Logger.hxx>

#include <set>
#include <string>

namespace velto {
namespace internal {

VRMLV1RM_ParserContext::VRMLV1RM_ParserContext (const std::string& theFilePath, VRMLV1RM_DEFContainer& theDefinitions)
    : myFilePath (theFilePath), myDefinitions (theDefinitions)
{
}

VRMLV1RM_ParserContext::DriverPtr VRMLV1RM_ParserContext::FindDriver (const StringType& theType) const
{
    return VRMLV1RM_DriverTable::FindDriver (theType);
}

void VRMLV1RM_ParserContext::TryAddDefNode (const VRMLRM_EntitySignature& theSignature, const VRMLV1Schema_EntityPtr& theEntity)
{
    if (theSignature.Keyword() == "DEF") {
        myDefinitions.AddDef (theSignature.Name(), theEntity);
    }
}

void VRMLV1RM_ParserContext::TryAddUseNode (const VRMLRM_EntitySignature& theSignature, const VRMLV1RM_DEFContainer::SlotType& theSlot)
{
    if (theSignature.Keyword() == "USE") {
        myDefinitions.AddUse (theSignature.Name(), theSlot);
    }
}

void VRMLV1RM_ParserContext::CountUnread (const StringType& theType)
{
    // The node types of VRML 1.0 that hold what a user sees and that the
    // reader does not convert: geometry, whose loss is an error (AsciiText
    // is read but gives no shape, as VRML 2.0's Text), and lights and
    // views; the others (info, units, bindings) change no shape.
    static const char* const THE_KINDS[]    = { "DirectionalLight", "OrthographicCamera", "PerspectiveCamera", "PointLight", "SpotLight",
                                                nullptr };
    static const char* const THE_GEOMETRY[] = { "AsciiText", "WWWInline", nullptr };
    myUnread.Count (std::string (theType.c_str()), THE_KINDS);
    myUnread.CountLost (std::string (theType.c_str()), THE_GEOMETRY);
    // The node types of VRML 1.0, and those of other programs the reader
    // reads (LevelOfDetail): any other (a damaged name, another program's
    // extension) is passed over with all it holds.
    static const std::set<std::string> THE_LANGUAGE = {
        "AsciiText", "Cone", "Coordinate3", "Cube", "Cylinder", "DirectionalLight", "FontStyle", "Group", "IndexedFaceSet",
        "IndexedLineSet", "Info", "LOD", "Material", "MaterialBinding", "MatrixTransform", "Normal", "NormalBinding",
        "OrthographicCamera", "PerspectiveCamera", "PointLight", "PointSet", "Rotation", "Scale", "Separator", "ShapeHints",
        "Sphere", "SpotLight", "Switch", "Texture2", "Texture2Transform", "TextureCoordinate2", "Transform", "TransformSeparator",
        "Translation", "WWWAnchor", "WWWInline"
    };
    const std::string aType (theType.c_str());
    if (!aType.empty() && THE_LANGUAGE.count (aType) == 0 && !FindDriver (theType) && myNbUnknown++ == 0) {
        myFirstUnknown = VRMLBase_UnreadNodes::Printable (aType, 40);
    }
}

void VRMLV1RM_ParserContext::TellUnread() const
{
    myUnread.Tell();
    if (myNbUnknown > 0) {
        VELTO_LOG_WARNING ("VRML: " << myNbUnknown << " node(s) of a type VRML 1.0 does not have (the first: \"" << myFirstUnknown.c_str()
                                    << "\") are passed over with all they hold");
    }
}

} // namespace internal
} // namespace velto
