/*
 * Gives numbers to the keywords of the VRML 1.0 fields that take a single word. Except for the
 * bindings, VRMLV1RM_SFEnumRecognizer casts a word's position in its list to the enum, so these
 * numbers must start at 0, have no gaps and follow the order of those lists.
 */
#ifndef _VRMLV1RM_SFEnum_HeaderFile
#define _VRMLV1RM_SFEnum_HeaderFile

#include <cstdint>

namespace velto {
namespace internal {

// The VRML 1.0 fields that take one keyword; the numbers are the keywords'
// order in the VRML 1.0 node definitions.

enum VRMLV1RM_VertexOrdering : int32_t
{
    // Zero is a keyword that a file can write, not a sign of a failed read: an unknown word leaves
    // the field's earlier value in place.
    VRMLV1RM_VertexOrdering_UNKNOWN_ORDERING = 0,
    VRMLV1RM_VertexOrdering_CLOCKWISE        = 1,
    VRMLV1RM_VertexOrdering_COUNTERCLOCKWISE = 2
};

enum VRMLV1RM_ShapeType : int32_t
{
    VRMLV1RM_ShapeType_UNKNOWN_SHAPE_TYPE = 0,
    VRMLV1RM_ShapeType_SOLID              = 1
};

enum VRMLV1RM_FaceType : int32_t
{
    VRMLV1RM_FaceType_UNKNOWN_FACE_TYPE = 0,
    VRMLV1RM_FaceType_CONVEX            = 1
};

enum VRMLV1RM_FontFamily : int32_t
{
    VRMLV1RM_FontFamily_SERIF      = 0,
    VRMLV1RM_FontFamily_SANS       = 1,
    VRMLV1RM_FontFamily_TYPEWRITER = 2
};

enum VRMLV1RM_Justification : int32_t
{
    VRMLV1RM_Justification_LEFT   = 0,
    VRMLV1RM_Justification_CENTER = 1,
    VRMLV1RM_Justification_RIGHT  = 2
};

enum VRMLV1RM_Map : int32_t
{
    VRMLV1RM_Map_NONE  = 0,
    VRMLV1RM_Map_POINT = 1
};

enum VRMLV1RM_Culling : int32_t
{
    VRMLV1RM_Culling_ON   = 0,
    VRMLV1RM_Culling_OFF  = 1,
    VRMLV1RM_Culling_AUTO = 2
};

// The recognizer pairs these with their words by name, not by position.
enum VRMLV1RM_Binding : int32_t
{
    VRMLV1RM_Binding_DEFAULT            = 0,
    VRMLV1RM_Binding_OVERALL            = 1,
    VRMLV1RM_Binding_PER_PART           = 2,
    VRMLV1RM_Binding_PER_PART_INDEXED   = 3,
    VRMLV1RM_Binding_PER_FACE           = 4,
    VRMLV1RM_Binding_PER_FACE_INDEXED   = 5,
    VRMLV1RM_Binding_PER_VERTEX         = 6,
    VRMLV1RM_Binding_PER_VERTEX_INDEXED = 7
};

} // namespace internal
} // namespace velto

#endif
