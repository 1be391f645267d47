/*
 * Translates between the subclass text of an object record, the attribute type code and the name
 * of the property template, all through one static table. The constructor goes from type to text,
 * TypeOfSubClass from text to type and TemplateName from type to template, each with a linear scan
 * that stops at its first match. Row order therefore matters wherever several texts share a type.
 * The class text does not come from the table but from IsGeometryType, unless a class name was
 * set.
 */
#include <FBXBase_NodeAttribute.hxx>

namespace velto {
namespace internal {

namespace FBXBase_NodeAttributeTools {

struct SubClassEntry
{
    const char*                          myText;
    FBXBase_NodeAttribute::AttributeType myType;
    // Rows that share a type carry the same template name, since TemplateName reads just the first
    // of them.
    const char*                          myTemplate;
};

// Subclass texts of the object records, the first of a type is the one written.
const SubClassEntry THE_SUBCLASSES[] = {
    { "Null", FBXBase_NodeAttribute::eNull, "FbxNull" },
    { "Marker", FBXBase_NodeAttribute::eMarker, "FbxMarker" },
    { "LimbNode", FBXBase_NodeAttribute::eSkeleton, "FbxSkeleton" },
    { "Limb", FBXBase_NodeAttribute::eSkeleton, "FbxSkeleton" },
    { "Root", FBXBase_NodeAttribute::eSkeleton, "FbxSkeleton" },
    { "Skeleton", FBXBase_NodeAttribute::eSkeleton, "FbxSkeleton" },
    { "Mesh", FBXBase_NodeAttribute::eMesh, "FbxMesh" },
    { "Nurb", FBXBase_NodeAttribute::eNurbs, "FbxNurbs" },
    { "Nurbs", FBXBase_NodeAttribute::eNurbs, "FbxNurbs" },
    { "Patch", FBXBase_NodeAttribute::ePatch, "FbxPatch" },
    { "Camera", FBXBase_NodeAttribute::eCamera, "FbxCamera" },
    { "CameraStereo", FBXBase_NodeAttribute::eCameraStereo, "FbxCameraStereo" },
    { "CameraSwitcher", FBXBase_NodeAttribute::eCameraSwitcher, "FbxCameraSwitcher" },
    { "Light", FBXBase_NodeAttribute::eLight, "FbxLight" },
    { "OpticalReference", FBXBase_NodeAttribute::eOpticalReference, "FbxOpticalReference" },
    { "OpticalMarker", FBXBase_NodeAttribute::eOpticalMarker, "FbxOpticalMarker" },
    { "NurbsCurve", FBXBase_NodeAttribute::eNurbsCurve, "FbxNurbsCurve" },
    { "TrimNurbsSurface", FBXBase_NodeAttribute::eTrimNurbsSurface, "FbxTrimNurbsSurface" },
    { "Boundary", FBXBase_NodeAttribute::eBoundary, "FbxBoundary" },
    { "NurbsSurface", FBXBase_NodeAttribute::eNurbsSurface, "FbxNurbsSurface" },
    { "Shape", FBXBase_NodeAttribute::eShape, "FbxShape" },
    { "LodGroup", FBXBase_NodeAttribute::eLODGroup, "FbxLODGroup" },
    { "SubDiv", FBXBase_NodeAttribute::eSubDiv, "FbxSubDiv" },
    { "CachedEffect", FBXBase_NodeAttribute::eCachedEffect, "FbxCachedEffect" },
    { "Line", FBXBase_NodeAttribute::eLine, "FbxLine" },
};

} // namespace FBXBase_NodeAttributeTools

// Sets the subclass text from the type. Four texts read as eSkeleton, but the scan stops at
// "LimbNode", so a caller that wants to keep "Root" must call SetSubClass afterwards. eUnknown has
// no row and leaves the subclass empty.
FBXBase_NodeAttribute::FBXBase_NodeAttribute (FBXBase_Model&     theModel,
                                              Kind               theKind,
                                              AttributeType      theType,
                                              int64_t            theId,
                                              const std::string& theName)
: FBXBase_Object (theModel, theKind, theId, theName), myType (theType)
{
    for (const FBXBase_NodeAttributeTools::SubClassEntry& anEntry : FBXBase_NodeAttributeTools::THE_SUBCLASSES) {
        if (anEntry.myType == theType) {
            SetSubClass (anEntry.myText);
            break;
        }
    }
}

// The comparison is exact and case-sensitive: "Nurb" and "Nurbs" both give eNurbs, while "mesh" or
// an empty text gives eUnknown.
FBXBase_NodeAttribute::AttributeType FBXBase_NodeAttribute::TypeOfSubClass (const std::string& theSubClass)
{
    for (const FBXBase_NodeAttributeTools::SubClassEntry& anEntry : FBXBase_NodeAttributeTools::THE_SUBCLASSES) {
        if (theSubClass == anEntry.myText) {
            return anEntry.myType;
        }
    }
    return eUnknown;
}

// A new geometric type needs its own case here, otherwise it falls to the default and ClassName
// reports it as "NodeAttribute", as happens for eSubDiv.
bool FBXBase_NodeAttribute::IsGeometryType (AttributeType theType)
{
    switch (theType) {
        case eMesh:
        case eNurbs:
        case ePatch:
        case eNurbsCurve:
        case eTrimNurbsSurface:
        case eBoundary:
        case eNurbsSurface:
        case eShape:
        case eLine: return true;
        default: return false;
    }
}

const char* FBXBase_NodeAttribute::ClassName() const
{
    if (!myClassName.empty()) {
        // This pointer refers to the member string, so it must not be kept past the next
        // SetClassName or the life of the attribute.
        return myClassName.c_str();
    }
    return IsGeometryType (myType) ? "Geometry" : "NodeAttribute";
}

std::string FBXBase_NodeAttribute::TemplateName() const
{
    for (const FBXBase_NodeAttributeTools::SubClassEntry& anEntry : FBXBase_NodeAttributeTools::THE_SUBCLASSES) {
        if (anEntry.myType == myType) {
            return anEntry.myTemplate;
        }
    }
    // Reached for eUnknown. The class defaults have no set under this name, so FindProperty is
    // left with the object's own values and the scene's template.
    return "FbxNodeAttribute";
}

} // namespace internal
} // namespace velto
