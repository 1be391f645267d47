#include <ModelData_BoundingBoxProvider.hxx>

#include <ModelAlgo_BoundingBox.hxx>
#include <ModelData_Box.hxx>

namespace velto {

void ModelData_BoundingBoxProvider::Feed (ModelData_PropertyTable& theTable) const
{
    const ModelData_SceneGraphElement anElement = Ref();
    if (anElement.IsNull()) {
        return;
    }
    ModelData_Box aBox;
    ModelAlgo_BoundingBox::Compute (anElement, aBox, true);
    theTable.Add (ModelData_PropertyTable::BoundingBoxPropertyName(), aBox);
}

} // namespace velto
