#ifndef _TornavellGui_PMIModelViewListView_HeaderFile
#define _TornavellGui_PMIModelViewListView_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_PMISavedView.hxx>

#include <QAbstractListModel>

#include <vector>

namespace velto {

class TornavellGui_PMITreeViewModel;
class TornavellGui_TreeViewPMIModelObjectItem;

//! The model views of the PMI tab for one element: "All", then the saved
//! views of its PMI. Choosing one shows exactly its PMI items, isolates the
//! element and, for a saved view, moves the camera to it.
class VELTO_EXPORT TornavellGui_PMIModelViewListView : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY (int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)

public:
    enum Roles
    {
        NameRole = Qt::UserRole + 1
    };

    explicit TornavellGui_PMIModelViewListView (TornavellGui_PMITreeViewModel* theModel);
    ~TornavellGui_PMIModelViewListView() override;

    TornavellGui_TreeViewPMIModelObjectItem* PMIItem() const { return myItem; }
    //! The element whose views are listed; null for none.
    void SetPMIItem (TornavellGui_TreeViewPMIModelObjectItem* theItem);

    int  currentIndex() const { return myCurrentIndex; }
    void setCurrentIndex (int theRow);
    Q_INVOKABLE void selectView (int theIndex);

    int                    rowCount (const QModelIndex& theParent = QModelIndex()) const override;
    QVariant               data (const QModelIndex& theIndex, int theRole) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void currentIndexChanged();

private:
    TornavellGui_TreeViewPMIModelObjectItem* myItem;
    TornavellGui_PMITreeViewModel*           myModel;
    int                                      myCurrentIndex;
    std::vector<ModelData_PMISavedView>      myViews;
    QMetaObject::Connection                  myFitConnection;
};

} // namespace velto

#endif
