#ifndef _ModelAlgo_SmallBodiesRemoverImpl_HeaderFile
#define _ModelAlgo_SmallBodiesRemoverImpl_HeaderFile

#include <ModelData_Body.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Shape.hxx>

#include <unordered_map>

namespace velto {
namespace internal {

//! Hash-map equality of bodies by their kernel shape, orientation included.
struct ModelAlgo_SmallBodiesRemoverBodyEqual
{
    bool operator() (const ModelData_Body& theLeft, const ModelData_Body& theRight) const { return theLeft.IsEqual (theRight); }
};

//! The state of one small-bodies removal: the box of every body in its own
//! coordinates and the box of the whole model.
class VELTO_EXPORT ModelAlgo_SmallBodiesRemoverImpl
{
public:
    typedef std::unordered_map<ModelData_Body, ModelData_Box, ModelData_OrientedShapeHash, ModelAlgo_SmallBodiesRemoverBodyEqual>
        BoxTable;

    ModelAlgo_SmallBodiesRemoverImpl() : myThreshold (0.1) {}

    //! Fills the body boxes and the model box from the model.
    void SetSourceModel (const ModelData_Model& theModel);

    //! The model without the small bodies.
    ModelData_Model Perform (const ModelData_Model& theModel);

    //! The length of the box's diagonal.
    static double Diagonal (const ModelData_Box& theBox);

public:
    double          myThreshold;
    ModelData_Model mySourceModel;
    BoxTable        myBodyBoxes;
    ModelData_Box   myModelBox;
};

} // namespace internal
} // namespace velto

#endif
