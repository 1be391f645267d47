#ifndef _TornavellGui_ComputeMeshTask_HeaderFile
#define _TornavellGui_ComputeMeshTask_HeaderFile

#include <TornavellGui_RunnableTask.hxx>

#include <ModelAlgo_BRepMesher.hxx>
#include <ModelData_Model.hxx>

#include <list>

namespace velto {

class TornavellGui_TreeViewPartItem;

//! Meshes the B-rep of every part the structure tree shows into a new
//! polygonal representation of the given name, has each part shown in it
//! as soon as its mesh is done, and reports the outcome.
class VELTO_EXPORT TornavellGui_ComputeMeshTask : public TornavellGui_RunnableTask
{
public:
    //! Collects the shown parts and marks them loading (GUI thread).
    TornavellGui_ComputeMeshTask (TornavellGui_Document* theDocument, const ModelAlgo_BRepMesher& theMesher,
                                  const QString& theMesherLabel, const QString& theRepresentationName);
    ~TornavellGui_ComputeMeshTask() override;

    const std::list<TornavellGui_TreeViewPartItem*>& Parts() const { return myParts; }

protected:
    void DoRun() override;

private:
    std::list<TornavellGui_TreeViewPartItem*> myParts;
    ModelAlgo_BRepMesher                      myMesher;
    //! The files shown when the task was made, whose parts it meshes.
    ModelData_Model                           myShown;
    QString                                   myRepresentationName;
};

} // namespace velto

#endif
