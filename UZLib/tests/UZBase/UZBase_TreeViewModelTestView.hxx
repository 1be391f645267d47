#ifndef _UZBase_TreeViewModelTestView_HeaderFile
#define _UZBase_TreeViewModelTestView_HeaderFile

#include <UZBase_TreeViewModelItem.hxx>

#include <QModelIndex>
#include <QObject>
#include <QSet>

//! Stands in for a QML tree view: answers which indices are expanded.
class UZBase_TreeViewModelTestView : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE bool isExpanded (QModelIndex theIndex) const
    {
        return myExpanded.contains (static_cast<velto::UZBase_TreeViewModelItem*> (theIndex.internalPointer()));
    }

    QSet<velto::UZBase_TreeViewModelItem*> myExpanded;
};

//! An item with a label of its own.
class UZBase_TreeViewModelTestItem : public velto::UZBase_TreeViewModelItem
{
public:
    explicit UZBase_TreeViewModelTestItem (const QString& theLabel) : myLabel (theLabel) {}
    QString Label() const override { return myLabel; }
    QString myLabel;
};

#endif
