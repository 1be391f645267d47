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

    //! The check marks of the structure tree as they stood when they were
    //! taken, on the GUI thread: the worker writes what the user had checked
    //! when pressing Export, whatever is checked or shown meanwhile. Below a
    //! fully checked or unchecked item nothing is kept: nothing below it is
    //! asked for.
    class VELTO_EXPORT Marks
    {
    public:
        //! What the item of an element says about it.
        enum Choice
        {
            Skip,
            Whole,
            Partly
        };

        struct Mark
        {
            ModelData_SceneGraphElement myElement;
            Choice                      myChoice = Skip;
            std::vector<Mark>           myChildren; //!< of a partly checked assembly only
        };

        //! None without a tree.
        explicit Marks (const UZBase_TreeViewModel* theTree);

        //! Whether every file item was fully checked.
        bool IsAllChecked() const { return myIsAll; }

        //! The parts whose rows the user did not leave out, each once: rows
        //! shown or loading, and rows the view unchecked itself because it
        //! failed to show their part. A part the view failed to convert was
        //! asked for all the same, and is lost if it is not written.
        const std::vector<ModelData_SceneGraphElement>& AskedParts() const { return myAskedParts; }

        //! The mark of a root of the first file showing it; null when none does.
        const Mark* Root (const ModelData_SceneGraphElement& theRoot) const;
        //! The mark of the first child item of theParent showing the element.
        static const Mark* Child (const Mark& theParent, const ModelData_SceneGraphElement& theElement);

    private:
        std::vector<Mark> myRoots; //!< of all files, in file order
        std::vector<ModelData_SceneGraphElement> myAskedParts;
        bool              myIsAll;
    };

    //! Fills theTarget with the checked part of theSource as the tree shows
    //! it: fully checked subtrees are shared, partially checked assemblies
    //! become new ones, and every layer is carried over onto what stands for
    //! its members (empty when none of them went out).
    static void FillChecked (const UZBase_TreeViewModel* theTree,
                             const ModelData_Model&      theSource,
                             ModelData_Model&            theTarget);
    //! The same by marks taken earlier; a root without a mark stays out.
    static void FillChecked (const Marks& theMarks, const ModelData_Model& theSource, ModelData_Model& theTarget);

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
    Marks                                  myMarks;
    size_t                                 myShownRoots = 0; //!< of the files shown when the marks were taken
};

} // namespace velto

#endif
