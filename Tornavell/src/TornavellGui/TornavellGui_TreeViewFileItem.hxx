/*
 * Declares the tree item for a file, which shares ownership of the file's data and keeps its own
 * copies of the values derived from it. Its type id differs from that of model-object items, so
 * walks that climb through those stop here.
 */
#ifndef _TornavellGui_TreeViewFileItem_HeaderFile
#define _TornavellGui_TreeViewFileItem_HeaderFile

#include <TornavellGui_TreeViewPropertyProvidedItem.hxx>

#include <QUrl>

#include <memory>

namespace velto {

// A forward declaration is enough for the shared pointer; code that reads the data's fields must
// include its full definition.
struct TornavellLib_FileData;

//! A structure-tree item heading the subtree of one added file. Its label is
//! the file's name and cannot be edited.
class VELTO_EXPORT TornavellGui_TreeViewFileItem : public TornavellGui_TreeViewPropertyProvidedItem
{
    Q_OBJECT

public:
    explicit TornavellGui_TreeViewFileItem (const std::shared_ptr<TornavellLib_FileData>& theData,
                                            QObject*                                      theParent = nullptr);
    ~TornavellGui_TreeViewFileItem() override;

    //! 888855
    static int GetTypeId();
    // Gives the id through a base pointer, where the static GetTypeId needs the class to be named.
    int        TypeId() const override;

    QString Label() const override;
    QString IconPath() const override;
    QString TypeName() const override { return myTypeName; }

    QUrl                                          FileUrl() const { return myFileUrl; }
    const std::shared_ptr<TornavellLib_FileData>& FileData() const { return myData; }

private:
    // May be null; callers of FileData must check before use.
    std::shared_ptr<TornavellLib_FileData> myData;
    QUrl                                   myFileUrl;
    QString                                myTypeName;
};

} // namespace velto

#endif
