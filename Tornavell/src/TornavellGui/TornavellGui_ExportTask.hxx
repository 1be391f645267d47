#ifndef _TornavellGui_ExportTask_HeaderFile
#define _TornavellGui_ExportTask_HeaderFile

#include <TornavellGui_RunnableTask.hxx>

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <vector>

#include <ModelData_Body.hxx>
#include <ModelData_SceneGraphElement.hxx>

#include <gp_Trsf.hxx>

namespace velto {

class ModelData_Model;
class TornavellLib_Document;
class TornavellLib_Exporter;
class UZBase_TreeViewModel;

//! Writes what the structure tree has checked to a file through a plug-in
//! exporter on a worker thread and posts exactly one export-finished event.
class VELTO_EXPORT TornavellGui_ExportTask : public TornavellGui_RunnableTask
{
    Q_DECLARE_TR_FUNCTIONS (TornavellGui_ExportTask)

public:
    TornavellGui_ExportTask (TornavellGui_Document*                        theDocument,
                             const std::shared_ptr<TornavellLib_Exporter>& theExporter,
                             const QString&                                thePath);
    ~TornavellGui_ExportTask() override;

    //! Whether every file item of the tree is fully checked, so the source
    //! model can go out as it is.
    static bool IsAllChecked (const UZBase_TreeViewModel* theTree);

    //! Fills theTarget with the checked part of theSource as the tree shows
    //! it: fully checked subtrees are shared, partially checked assemblies
    //! become new ones, and every layer is carried over onto what stands for
    //! its members (empty when none of them went out).
    static void FillChecked (const UZBase_TreeViewModel* theTree,
                             const ModelData_Model&      theSource,
                             ModelData_Model&            theTarget);

    //! A manipulation kept in the structure tree: a part's geometry moved in
    //! its own frame, or one body of a part moved within it.
    struct Move
    {
        ModelData_SceneGraphElement myPart;
        ModelData_Body              myBody; //!< null: the whole part
        gp_Trsf                     myTrsf;
    };
    typedef std::vector<Move> MoveList;

    //! The manipulations the tree keeps (GUI thread).
    static MoveList CollectMoves (const UZBase_TreeViewModel* theTree);
    //! Fills theTarget with theSource as the moves place it: instances of a
    //! moved part carry the move, a moved root part is placed by a new
    //! instance, a part with moved bodies is copied with them moved. The
    //! source is left as it is.
    static void FillMoved (const ModelData_Model& theSource, const MoveList& theMoves, ModelData_Model& theTarget);

protected:
    void DoRun() override;

private:
    std::shared_ptr<TornavellLib_Exporter> myExporter;
    std::shared_ptr<TornavellLib_Document> myLibDocument;
    QString                                myPath;
    MoveList                               myMoves;
};

} // namespace velto

#endif
