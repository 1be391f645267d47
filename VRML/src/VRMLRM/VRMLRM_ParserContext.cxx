#include <VRMLRM_ParserContext.hxx>

#include <Base_Logger.hxx>
#include <VRMLRM_DriverTable.hxx>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

namespace velto {
namespace internal {

VRMLRM_ParserContext::VRMLRM_ParserContext (const std::string& theFilePath, VRMLRM_DEFContainer& theDefinitions)
    : myFilePath (theFilePath), myDefinitions (&theDefinitions)
{
}

namespace {

//! Whether theType is a node type of the language (or a statement read as
//! one); a name outside them and outside the file's PROTOs is a damaged or
//! foreign name.
bool VRMLRM_ParserContext_IsLanguageType (const std::string& theType)
{
    static const std::set<std::string> THE_TYPES = {
        "Anchor", "Appearance", "AudioClip", "Background", "Billboard", "Box", "Collision", "Color", "ColorInterpolator", "Cone",
        "Coordinate", "CoordinateInterpolator", "Cylinder", "CylinderSensor", "DirectionalLight", "ElevationGrid", "Extrusion", "Fog",
        "FontStyle", "Group", "ImageTexture", "IndexedFaceSet", "IndexedLineSet", "Inline", "LOD", "Material", "MovieTexture",
        "NavigationInfo", "Normal", "NormalInterpolator", "OrientationInterpolator", "PixelTexture", "PlaneSensor", "PointLight",
        "PointSet", "PositionInterpolator", "ProximitySensor", "ScalarInterpolator", "Script", "Shape", "Sound", "Sphere",
        "SphereSensor", "SpotLight", "Switch", "Text", "TextureCoordinate", "TextureTransform", "TimeSensor", "TouchSensor",
        "Transform", "Viewpoint", "VisibilitySensor", "WorldInfo", "EXTERNPROTO", "ROUTE",
    };
    return THE_TYPES.count (theType) != 0;
}

} // namespace

VRMLRM_ParserContext::DriverPtr VRMLRM_ParserContext::FindDriver (const StringType& theType) const
{
    // A type of the language is the reader's; another name the file
    // declares (EXTERNPROTO EditableTransform, which the reader otherwise
    // reads as a Transform) is the file's own declaration.
    DriverPtr aDriver = VRMLRM_DriverTable::FindDriver (theType);
    if (aDriver && (myProtoDrivers.empty() || VRMLRM_ParserContext_IsLanguageType (theType.c_str()))) {
        return aDriver;
    }
    const auto aProto = myProtoDrivers.find (theType);
    return aProto == myProtoDrivers.end() ? aDriver : aProto->second;
}

void VRMLRM_ParserContext::AddProtoDriver (const StringType& theName, const DriverPtr& theDriver)
{
    myProtoDrivers.emplace (theName, theDriver);
}

void VRMLRM_ParserContext::CountUndeclaredIs (const StringType& theName, const std::string& theIs)
{
    myUndeclaredIs.emplace (VRMLBase_UnreadNodes::Printable (theName.c_str(), 40), VRMLBase_UnreadNodes::Printable (theIs, 80));
}

void VRMLRM_ParserContext::TellUnread() const
{
    myUnread.Tell();
    if (!myUndeclaredIs.empty()) {
        const auto aFirst = myUndeclaredIs.begin();
        VELTO_LOG_WARNING ("VRML: the body of " << myUndeclaredIs.size() << " PROTO(s) names after IS a field its interface does not declare (the first: \""
                                                << aFirst->second.c_str() << "\" in PROTO " << aFirst->first.c_str()
                                                << "): the field keeps its default");
    }
}

void VRMLRM_ParserContext::SetTextSize (size_t theSize)
{
    myExpansionBudget = std::max (THE_MIN_EXPANSION_BUDGET, theSize > SIZE_MAX / 16 ? SIZE_MAX : theSize * 16);
    myNodeBudget      = std::max (THE_MIN_EXPANDED_NODES, theSize / THE_BYTES_PER_EXPANDED_NODE);
}

bool VRMLRM_ParserContext::EnterInstance (const StringType& theName, size_t theSize)
{
    // A PROTO that instantiates itself, directly or through others, or one
    // whose instances multiply, stops here instead of running for ever. The
    // nodes of the instance being expanded when the budget runs out are
    // still read: at most the text of the open instances, which the text
    // budget bounds.
    const size_t aCost = theSize + THE_INSTANCE_COST;
    if (myInstanceDepth >= THE_MAX_INSTANCE_DEPTH || aCost > myExpansionBudget || myNodeBudget == 0) {
        if (!myHasRefusedInstance) {
            myHasRefusedInstance = true;
            VELTO_LOG_WARNING ("VRML: instance of PROTO " << theName << " not expanded: instances nest deeper than "
                                                          << THE_MAX_INSTANCE_DEPTH << " levels, or they expand to too many nodes or too much text for a file of this size");
        }
        return false;
    }
    myExpansionBudget -= aCost;
    ++myInstanceDepth;
    return true;
}

void VRMLRM_ParserContext::CountUnread (const StringType& theType)
{
    // The node types of the language that hold what a user sees and that no
    // driver reads: geometry, whose loss is an error, and lights and views
    // (Inline and ElevationGrid have drivers of their own);
    // the others (sensors, interpolators, scripts, world and navigation
    // settings, backgrounds) change no shape.
    static const char* const THE_GEOMETRY[] = { "Extrusion", "Text", nullptr };
    static const char* const THE_KINDS[]    = { "DirectionalLight", "PointLight", "SpotLight", "Viewpoint", nullptr };
    const std::string aType (theType.c_str());
    if (!aType.empty() && !VRMLRM_ParserContext_IsLanguageType (aType)) {
        myUnread.CountForeign (aType);
        return;
    }
    myUnread.Count (aType, THE_KINDS);
    myUnread.CountLost (aType, THE_GEOMETRY);
}

} // namespace internal
} // namespace velto
