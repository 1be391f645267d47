#ifndef _ModelAlgo_BoundingBox_HeaderFile
#define _ModelAlgo_BoundingBox_HeaderFile

#include <Base_Macro.hxx>

namespace velto {

class ModelData_Box;
class ModelData_Box2d;
class ModelData_Face;
class ModelData_Model;
class ModelData_Part;
class ModelData_Representation;
class ModelData_SceneGraphElement;
class ModelData_Shape;
class ModelData_Transformation;

//! Axis-aligned boxes of shapes, representations, parts, elements and
//! models, and boxes aligned with the principal axes of inertia. Shape
//! boxes include the shapes' tolerances and use existing triangulations.
class VELTO_EXPORT ModelAlgo_BoundingBox
{
public:
    static void Compute (const ModelData_Representation& theRep, ModelData_Box& theBox);
    static void Compute (const ModelData_Representation& theRep,
                         const ModelData_Transformation& theTrsf,
                         ModelData_Box& theBox);

    //! The parameter range (u in x, v in y) of the face; the box is left as
    //! it is for a null face.
    static void Compute (const ModelData_Face& theFace, ModelData_Box2d& theBox);

    static void Compute (const ModelData_Shape& theShape, const ModelData_Transformation& theTrsf, ModelData_Box& theBox);
    //! The tightest box of the shape's geometry under the placement (the
    //! kernel's optimal box), neither tolerances nor triangulations in it:
    //! the size a person reads, slower to compute than Compute's.
    static void ComputeExact (const ModelData_Shape& theShape, const ModelData_Transformation& theTrsf, ModelData_Box& theBox);

    //! Adds the box of every part occurrence (with its placement) into the
    //! given box, which is not cleared first. With theForced, representations
    //! whose providers are pending are loaded and counted; without, left out.
    static void Compute (const ModelData_Model& theModel, ModelData_Box& theBox, bool theForced);
    static void Compute (const ModelData_SceneGraphElement& theElement, ModelData_Box& theBox, bool theForced);

    //! Boxes in the frame of the principal axes of inertia (the frame maps
    //! model coordinates into it); the plain box and the identity frame when
    //! the properties cannot be computed.
    static void ComputeMin (const ModelData_Part& thePart,
                            ModelData_Box& theBox,
                            ModelData_Transformation& theFrame,
                            bool theForced);
    static void ComputeMin (const ModelData_Representation& theRep,
                            ModelData_Box& theBox,
                            ModelData_Transformation& theFrame);
    static void ComputeMin (const ModelData_Shape& theShape,
                            const ModelData_Transformation& theTrsf,
                            ModelData_Box& theBox,
                            ModelData_Transformation& theFrame);
    static void ComputeMin (const ModelData_Shape& theShape, ModelData_Box& theBox, ModelData_Transformation& theFrame);
};

} // namespace velto

#endif
