#ifndef _TornavellGui_MeasurementManager_HeaderFile
#define _TornavellGui_MeasurementManager_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Shape.hxx>
#include <ModelPrs_View3dObject.hxx>

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

#include <UZQuickOcc_SelectionType.hxx>

namespace velto {

class TornavellGui_Document;
class TornavellGui_MeasurementCurrentItem;
class TornavellGui_MeasurementSavedItem;
class UZQuickOcc_View3d;

//! The model of the measurements panel: the measurement being taken and
//! the saved ones, newest first. While it is enabled, picks in the view go
//! to the current measurement; disabling gives the view back the selection
//! mode and highlighting it had. It also carries the units and the size of
//! every dimension.
class VELTO_EXPORT TornavellGui_MeasurementManager : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY (bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY (QObject* currentItem READ currentItemObject NOTIFY currentItemChanged)
    Q_PROPERTY (QString lengthUnits READ lengthUnits WRITE setLengthUnits NOTIFY unitsChanged)
    Q_PROPERTY (QString angleUnits READ angleUnits WRITE setAngleUnits NOTIFY unitsChanged)
    Q_PROPERTY (int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY (int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)

public:
    enum Roles
    {
        LabelRole = Qt::UserRole + 1,
        IsDisplayedRole,
        IsDisplayableRole,
        IconPathRole
    };

    explicit TornavellGui_MeasurementManager (TornavellGui_Document* theDocument);
    ~TornavellGui_MeasurementManager() override;

    TornavellGui_Document*                     Document() const { return myDocument; }
    UZQuickOcc_View3d*                         View() const;
    TornavellGui_MeasurementCurrentItem*       CurrentItem() const { return myCurrentItem; }
    const QList<TornavellGui_MeasurementSavedItem*>& SavedItems() const { return mySavedItems; }
    //! The hidden state last passed to the current measurement.
    bool                                       IsHidden() const;

    bool     enabled() const { return myIsEnabled; }
    QObject* currentItemObject() const;
    QString  lengthUnits() const { return myLengthUnits; }
    QString  angleUnits() const { return myAngleUnits; }
    int      currentIndex() const { return myCurrentIndex; }
    int      fontSize() const { return myFontSize; }

    void setEnabled (bool theIsEnabled);
    void setLengthUnits (const QString& theUnits);
    void setAngleUnits (const QString& theUnits);
    void setCurrentIndex (int theIndex);
    void setFontSize (int theSize) { myFontSize = theSize; }

    Q_INVOKABLE void setHidden (bool theIsHidden);
    Q_INVOKABLE void removeItem (int theIndex);
    Q_INVOKABLE void updateItem();
    Q_INVOKABLE void cancelItem();
    Q_INVOKABLE void loadItem (int theIndex);
    Q_INVOKABLE void saveItem();
    Q_INVOKABLE void updateFontSize (int theFontSize);

    //! The view's picks while measuring.
    void onSelectionChanged (const SelectionType& theSelection);
    //! The units of the application settings again.
    void UpdateUnits();
    //! Shows the current and the ticked saved dimensions.
    void DisplayItems();
    void ResetSelectionMode() const;
    void ResetHighlightEnabled() const;
    //! Tells the user that the measurement on the screen, not saved, is
    //! gone from it (another kind of measurement chosen, the panel closed).
    void TellUnsavedDropped() const;

    int                    rowCount (const QModelIndex& theParent = QModelIndex()) const override;
    QVariant               data (const QModelIndex& theIndex, int theRole = Qt::DisplayRole) const override;
    bool                   setData (const QModelIndex& theIndex, const QVariant& theValue, int theRole = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void enabledChanged();
    void currentItemChanged();
    void currentIndexChanged();
    void unitsChanged();
    void fontSizeChanged();

private:
    //! The current measurement starts anew, nothing selected or armed.
    void FinishItem();

private:
    TornavellGui_Document*                    myDocument;
    QPointer<UZQuickOcc_View3d>               myView;
    bool                                      myIsEnabled;
    QString                                   myLengthUnits;
    QString                                   myAngleUnits;
    TornavellGui_MeasurementCurrentItem*      myCurrentItem;
    QList<TornavellGui_MeasurementSavedItem*> mySavedItems;
    int                                       myCurrentIndex;
    int                                       myFontSize;
    int                                       mySavedSelectionMode;
    bool                                      mySavedHighlight;
};

} // namespace velto

#endif
