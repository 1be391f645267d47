/*
 * Builds one table of default property sets, keyed by template name, and hands out pointers into
 * it. Small helpers each add one property with its type, label and value, group helpers add the
 * properties that several templates share, and MakeTable combines them.
 * FBXBase_Object::FindProperty asks this table last, after the object and the scene's template.
 * EditProperty copies type, label and flags from here as well as values, so a wrong text in a row
 * ends up in the objects too.
 */
#include <FBXBase_PropertyDefaults.hxx>

#include <map>

namespace velto {
namespace internal {

namespace FBXBase_PropertyDefaultsTools {

// MakeTable holds references to sets while it inserts further ones. That works because std::map
// does not move its elements on insertion; a container that does would leave those references
// dangling.
typedef std::map<std::string, FBXBase_PropertySet> TableType;

// The length of theValues decides the shape: one value for a scalar, three for a vector or colour.
// Type and label go together: animatable scalars use type "Number" with an empty label, plain ones
// type "double" with label "Number".
void AddNumbers (FBXBase_PropertySet& theSet,
                 const char*          theName,
                 const char*          theType,
                 const char*          theLabel,
                 const char*          theFlags,
                 std::initializer_list<double> theValues)
{
    FBXBase_Property aProperty (theName, theType, theLabel, theFlags);
    for (const double aValue : theValues) {
        aProperty.Values().push_back (FBXBase_Value::Real (FBXBase_Value::Double, aValue));
    }
    theSet.Add (aProperty);
}

// Serves bool, enum, int and time properties alike; they differ in the type text, while the value
// is stored as Int64 and the flags stay empty.
void AddInteger (FBXBase_PropertySet& theSet, const char* theName, const char* theType, const char* theLabel, int64_t theValue)
{
    FBXBase_Property aProperty (theName, theType, theLabel, "");
    aProperty.Values().push_back (FBXBase_Value::Integer (FBXBase_Value::Int64, theValue));
    theSet.Add (aProperty);
}

void AddText (FBXBase_PropertySet& theSet, const char* theName, const char* theType, const char* theLabel, const char* theValue)
{
    FBXBase_Property aProperty (theName, theType, theLabel, "");
    aProperty.Values().push_back (FBXBase_Value::Text (theValue));
    theSet.Add (aProperty);
}

// Shared by the Lambert and Phong templates, which differ here in the shading model text alone. A
// property added here appears in both.
void AddLambert (FBXBase_PropertySet& theSet, const char* theShadingModel)
{
    AddText (theSet, "ShadingModel", "KString", "", theShadingModel);
    AddInteger (theSet, "MultiLayer", "bool", "", 0);
    AddNumbers (theSet, "EmissiveColor", "Color", "", "A", { 0, 0, 0 });
    AddNumbers (theSet, "EmissiveFactor", "Number", "", "A", { 1 });
    AddNumbers (theSet, "AmbientColor", "Color", "", "A", { 0.2, 0.2, 0.2 });
    AddNumbers (theSet, "AmbientFactor", "Number", "", "A", { 1 });
    AddNumbers (theSet, "DiffuseColor", "Color", "", "A", { 0.8, 0.8, 0.8 });
    AddNumbers (theSet, "DiffuseFactor", "Number", "", "A", { 1 });
    AddNumbers (theSet, "Bump", "Vector3D", "Vector", "", { 0, 0, 0 });
    AddNumbers (theSet, "NormalMap", "Vector3D", "Vector", "", { 0, 0, 0 });
    AddNumbers (theSet, "BumpFactor", "double", "Number", "", { 1 });
    AddNumbers (theSet, "TransparentColor", "Color", "", "A", { 0, 0, 0 });
    AddNumbers (theSet, "TransparencyFactor", "Number", "", "A", { 0 });
    AddNumbers (theSet, "DisplacementColor", "ColorRGB", "Color", "", { 0, 0, 0 });
    AddNumbers (theSet, "DisplacementFactor", "double", "Number", "", { 1 });
    AddNumbers (theSet, "VectorDisplacementColor", "ColorRGB", "Color", "", { 0, 0, 0 });
    AddNumbers (theSet, "VectorDisplacementFactor", "double", "Number", "", { 1 });
}

// Both box corners default to the origin, so an object without a stored box reads as a box of zero
// size rather than as a missing one. A caller that must tell the two apart has to look at
// Properties(), not FindProperty.
void AddGeometry (FBXBase_PropertySet& theSet)
{
    AddNumbers (theSet, "Color", "ColorRGB", "Color", "", { 0.8, 0.8, 0.8 });
    AddNumbers (theSet, "BBoxMin", "Vector3D", "Vector", "", { 0, 0, 0 });
    AddNumbers (theSet, "BBoxMax", "Vector3D", "Vector", "", { 0, 0, 0 });
    AddInteger (theSet, "Primary Visibility", "bool", "", 1);
    AddInteger (theSet, "Casts Shadows", "bool", "", 1);
    AddInteger (theSet, "Receive Shadows", "bool", "", 1);
}

void AddTexture (FBXBase_PropertySet& theSet)
{
    AddInteger (theSet, "TextureTypeUse", "enum", "", 0);
    AddNumbers (theSet, "Texture alpha", "Number", "", "A", { 1 });
    AddInteger (theSet, "CurrentMappingType", "enum", "", 0);
    AddInteger (theSet, "WrapModeU", "enum", "", 0);
    AddInteger (theSet, "WrapModeV", "enum", "", 0);
    AddInteger (theSet, "UVSwap", "bool", "", 0);
    AddInteger (theSet, "PremultiplyAlpha", "bool", "", 1);
    // These three use type "Vector" with an empty label and the "A" flag, unlike the pivots below,
    // which are "Vector3D" with label "Vector". Zero offset, zero rotation and scale 1 leave the
    // texture coordinates unchanged.
    AddNumbers (theSet, "Translation", "Vector", "", "A", { 0, 0, 0 });
    AddNumbers (theSet, "Rotation", "Vector", "", "A", { 0, 0, 0 });
    AddNumbers (theSet, "Scaling", "Vector", "", "A", { 1, 1, 1 });
    AddNumbers (theSet, "TextureRotationPivot", "Vector3D", "Vector", "", { 0, 0, 0 });
    AddNumbers (theSet, "TextureScalingPivot", "Vector3D", "Vector", "", { 0, 0, 0 });
    AddInteger (theSet, "CurrentTextureBlendMode", "enum", "", 1);
    AddText (theSet, "UVSet", "KString", "", "default");
    AddInteger (theSet, "UseMaterial", "bool", "", 0);
    AddInteger (theSet, "UseMipMap", "bool", "", 0);
}

// The index operator creates an empty set when a template name is first mentioned, so a misspelt
// name would silently make a new template instead of failing.
TableType MakeTable()
{
    TableType aTable;

    FBXBase_PropertySet& aNode = aTable["FbxNode"];
    AddInteger (aNode, "QuaternionInterpolate", "enum", "", 0);
    AddNumbers (aNode, "RotationOffset", "Vector3D", "Vector", "", { 0, 0, 0 });
    AddNumbers (aNode, "RotationPivot", "Vector3D", "Vector", "", { 0, 0, 0 });
    AddNumbers (aNode, "ScalingOffset", "Vector3D", "Vector", "", { 0, 0, 0 });
    AddNumbers (aNode, "ScalingPivot", "Vector3D", "Vector", "", { 0, 0, 0 });
    AddInteger (aNode, "RotationOrder", "enum", "", 0);
    AddNumbers (aNode, "PreRotation", "Vector3D", "Vector", "", { 0, 0, 0 });
    AddNumbers (aNode, "PostRotation", "Vector3D", "Vector", "", { 0, 0, 0 });
    AddInteger (aNode, "RotationActive", "bool", "", 0);
    AddInteger (aNode, "InheritType", "enum", "", 0);
    AddNumbers (aNode, "GeometricTranslation", "Vector3D", "Vector", "", { 0, 0, 0 });
    AddNumbers (aNode, "GeometricRotation", "Vector3D", "Vector", "", { 0, 0, 0 });
    // The scalings default to 1 while offsets, pivots and rotations default to 0. A node that
    // stores none of them thus has an identity transform; a 0 here would flatten its geometry to a
    // point.
    AddNumbers (aNode, "GeometricScaling", "Vector3D", "Vector", "", { 1, 1, 1 });
    AddInteger (aNode, "Show", "bool", "", 1);
    AddInteger (aNode, "DefaultAttributeIndex", "int", "Integer", -1);
    // The type text of these local transforms repeats the property name, and the same holds for
    // the two visibility properties below.
    AddNumbers (aNode, "Lcl Translation", "Lcl Translation", "", "A", { 0, 0, 0 });
    AddNumbers (aNode, "Lcl Rotation", "Lcl Rotation", "", "A", { 0, 0, 0 });
    AddNumbers (aNode, "Lcl Scaling", "Lcl Scaling", "", "A", { 1, 1, 1 });
    AddNumbers (aNode, "Visibility", "Visibility", "", "A", { 1 });
    AddInteger (aNode, "Visibility Inheritance", "Visibility Inheritance", "", 1);

    AddGeometry (aTable["FbxMesh"]);
    AddGeometry (aTable["FbxLine"]);

    AddLambert (aTable["FbxSurfaceLambert"], "Lambert");
    FBXBase_PropertySet& aPhong = aTable["FbxSurfacePhong"];
    // Starts from the full Lambert set and adds the specular and reflection properties, so the
    // diffuse and other shared names resolve under both templates.
    AddLambert (aPhong, "Phong");
    AddNumbers (aPhong, "SpecularColor", "Color", "", "A", { 0.2, 0.2, 0.2 });
    AddNumbers (aPhong, "SpecularFactor", "Number", "", "A", { 1 });
    AddNumbers (aPhong, "ShininessExponent", "Number", "", "A", { 20 });
    AddNumbers (aPhong, "ReflectionColor", "Color", "", "A", { 0, 0, 0 });
    AddNumbers (aPhong, "ReflectionFactor", "Number", "", "A", { 1 });
    // Holds no colours or factors. For a material with this template, DoubleProperty on
    // "DiffuseFactor" returns the caller's default unless the object or the scene's template has a
    // value.
    FBXBase_PropertySet& anOther = aTable["FbxSurfaceMaterial"];
    AddText (anOther, "ShadingModel", "KString", "", "Unknown");
    AddInteger (anOther, "MultiLayer", "bool", "", 0);

    AddTexture (aTable["FbxFileTexture"]);
    AddTexture (aTable["FbxLayeredTexture"]);

    FBXBase_PropertySet& aNull = aTable["FbxNull"];
    AddNumbers (aNull, "Color", "ColorRGB", "Color", "", { 0.8, 0.8, 0.8 });
    AddNumbers (aNull, "Size", "double", "Number", "", { 100 });
    AddInteger (aNull, "Look", "enum", "", 1);

    FBXBase_PropertySet& aGlobal = aTable["FbxGlobalSettings"];
    // Up 1, front 2 and coordinate 0 name three different axes, each with its own sign. Change
    // them together, since two equal axes do not describe a coordinate system.
    AddInteger (aGlobal, "UpAxis", "int", "Integer", 1);
    AddInteger (aGlobal, "UpAxisSign", "int", "Integer", 1);
    AddInteger (aGlobal, "FrontAxis", "int", "Integer", 2);
    AddInteger (aGlobal, "FrontAxisSign", "int", "Integer", 1);
    AddInteger (aGlobal, "CoordAxis", "int", "Integer", 0);
    AddInteger (aGlobal, "CoordAxisSign", "int", "Integer", 1);
    // -1 lies outside the axis numbers 0 to 2, so it cannot be mistaken for a real axis.
    AddInteger (aGlobal, "OriginalUpAxis", "int", "Integer", -1);
    AddInteger (aGlobal, "OriginalUpAxisSign", "int", "Integer", 1);
    AddNumbers (aGlobal, "UnitScaleFactor", "double", "Number", "", { 1 });
    AddNumbers (aGlobal, "OriginalUnitScaleFactor", "double", "Number", "", { 1 });
    AddNumbers (aGlobal, "AmbientColor", "ColorRGB", "Color", "", { 0, 0, 0 });
    AddText (aGlobal, "DefaultCamera", "KString", "", "Producer Perspective");
    AddInteger (aGlobal, "TimeMode", "enum", "", 0);
    AddInteger (aGlobal, "TimeProtocol", "enum", "", 2);
    AddInteger (aGlobal, "SnapOnFrameMode", "enum", "", 0);
    AddInteger (aGlobal, "TimeSpanStart", "KTime", "Time", 0);
    AddInteger (aGlobal, "TimeSpanStop", "KTime", "Time", 0);
    AddNumbers (aGlobal, "CustomFrameRate", "double", "Number", "", { -1 });
    AddInteger (aGlobal, "CurrentTimeMarker", "int", "Integer", -1);
    return aTable;
}

} // namespace FBXBase_PropertyDefaultsTools

const FBXBase_PropertySet* FBXBase_PropertyDefaults::Template (const std::string& theTemplateName)
{
    // Built on the first call and only once, even if several threads arrive together. Being local,
    // it does not depend on the order in which static objects of other source files are
    // initialised.
    static const FBXBase_PropertyDefaultsTools::TableType THE_TABLE = FBXBase_PropertyDefaultsTools::MakeTable();
    const auto anIt = THE_TABLE.find (theTemplateName);
    // The set belongs to the table, so the caller must not free it, and the pointer stays valid
    // until the program's static objects are destroyed.
    return anIt == THE_TABLE.end() ? nullptr : &anIt->second;
}

} // namespace internal
} // namespace velto
