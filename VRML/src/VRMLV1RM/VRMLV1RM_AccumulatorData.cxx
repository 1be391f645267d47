#include <VRMLV1RM_AccumulatorData.hxx>

namespace velto {
namespace internal {

VRMLV1RM_AccumulatorData::VRMLV1RM_AccumulatorData (const VRMLV1RM_AccumulatorData& theOther)
    : Coordinates (theOther.Coordinates),
      Normals (theOther.Normals),
      Material (theOther.Material),
      Texture (theOther.Texture),
      TextureTransform (theOther.TextureTransform),
      TextureCoordinates (theOther.TextureCoordinates),
      ShapeHints (theOther.ShapeHints),
      MaterialBinding (theOther.MaterialBinding),
      NormalBinding (theOther.NormalBinding)
{
    // The transformations of the enclosing level are already above.
}

} // namespace internal
} // namespace velto
