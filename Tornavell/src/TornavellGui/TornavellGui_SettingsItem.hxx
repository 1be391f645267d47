#ifndef _TornavellGui_SettingsItem_HeaderFile
#define _TornavellGui_SettingsItem_HeaderFile

#include <Base_Macro.hxx>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <QQmlComponent>

class QQmlEngine;

namespace velto {

//! One entry of a settings page: the options page of a plug-in object,
//! built on first use from the component the object supplies, and the copy
//! of values between that page and the object.
class VELTO_EXPORT TornavellGui_SettingsItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY (QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY (QQmlComponent* itemComponent READ itemComponent NOTIFY itemComponentChanged)

public:
    //! An entry of a plug-in object; its component is made on first read.
    TornavellGui_SettingsItem (const QString& theLabel, const QUuid& theObjectId, QQmlEngine* theEngine,
                               QObject* theParent);
    //! An entry with a ready component.
    TornavellGui_SettingsItem (const QString& theLabel, QQmlComponent* theComponent, QObject* theParent);
    ~TornavellGui_SettingsItem() override;

    QString label() const { return myLabel; }
    void    setLabel (const QString& theLabel);

    const QUuid& ObjectId() const { return myObjectId; }

    //! The options component; the plug-in's, or the shared page saying the
    //! plug-in cannot be loaded.
    QQmlComponent* itemComponent();

    //! Page values into the plug-in object.
    Q_INVOKABLE virtual void update (QObject* theItem);
    //! The plug-in object's values into the page.
    Q_INVOKABLE virtual void reset (QObject* theItem);

public Q_SLOTS:
    bool isLoaded() const { return myComponent != nullptr; }

Q_SIGNALS:
    void labelChanged();
    void itemComponentChanged();

private:
    QString                 myLabel;
    QUuid                   myObjectId;
    QPointer<QQmlComponent> myComponent;
    QQmlEngine*             myEngine;
};

} // namespace velto

#endif
