#ifndef _VRMLV1RM_AccumulatorData_HeaderFile
#define _VRMLV1RM_AccumulatorData_HeaderFile

#include <VRMLV1RM_AccumulatorTransform.hxx>
#include <VRMLV1Schema_Coordinate3.hxx>
#include <VRMLV1Schema_Material.hxx>
#include <VRMLV1Schema_MaterialBinding.hxx>
#include <VRMLV1Schema_Normal.hxx>
#include <VRMLV1Schema_NormalBinding.hxx>
#include <VRMLV1Schema_ShapeHints.hxx>
#include <VRMLV1Schema_Texture2.hxx>
#include <VRMLV1Schema_Texture2Transform.hxx>
#include <VRMLV1Schema_TextureCoordinate2.hxx>

namespace velto {
namespace internal {

//! The traversal state of one level of a VRML 1.0 tree: the last property
//! node of each kind met at this level or inherited, and the level's
//! transformations. A copy inherits the properties and starts with no
//! transformation, as a nested group does.
class VELTO_EXPORT VRMLV1RM_AccumulatorData
{
public:
    VRMLV1RM_AccumulatorData() {}
    VRMLV1RM_AccumulatorData (const VRMLV1RM_AccumulatorData& theOther);
    VRMLV1RM_AccumulatorData& operator= (const VRMLV1RM_AccumulatorData& theOther) = default;

    boost::intrusive_ptr<VRMLV1Schema_Coordinate3>        Coordinates;
    boost::intrusive_ptr<VRMLV1Schema_Normal>             Normals;
    boost::intrusive_ptr<VRMLV1Schema_Material>           Material;
    boost::intrusive_ptr<VRMLV1Schema_Texture2>           Texture;
    boost::intrusive_ptr<VRMLV1Schema_Texture2Transform>  TextureTransform;
    boost::intrusive_ptr<VRMLV1Schema_TextureCoordinate2> TextureCoordinates;
    boost::intrusive_ptr<VRMLV1Schema_ShapeHints>         ShapeHints;
    boost::intrusive_ptr<VRMLV1Schema_MaterialBinding>    MaterialBinding;
    boost::intrusive_ptr<VRMLV1Schema_NormalBinding>      NormalBinding;
    VRMLV1RM_AccumulatorTransform                         Transform;
};

} // namespace internal
} // namespace velto

#endif
