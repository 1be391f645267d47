/*
 * Builds a file item whose address and type name are worked out once, in the constructor, from the
 * shared file data. Later changes to that data do not alter either text.
 */
#include <TornavellGui_TreeViewFileItem.hxx>

#include <TornavellLib_FileData.hxx>

namespace velto {

TornavellGui_TreeViewFileItem::TornavellGui_TreeViewFileItem (const std::shared_ptr<TornavellLib_FileData>& theData,
                                                              QObject*                                      theParent)
    : TornavellGui_TreeViewPropertyProvidedItem (theParent),
      myData (theData)
{
    // Null data is accepted and leaves the address, label and type name empty.
    if (myData) {
        myFileUrl  = QUrl::fromLocalFile (myData->myPath);
        myTypeName = myData->myFormatName + TornavellGui_TreeViewPropertyProvidedItem::tr (" file");
    }
}

TornavellGui_TreeViewFileItem::~TornavellGui_TreeViewFileItem() = default;

int TornavellGui_TreeViewFileItem::GetTypeId()
{
    return 888855;
}

int TornavellGui_TreeViewFileItem::TypeId() const
{
    return GetTypeId();
}

QString TornavellGui_TreeViewFileItem::Label() const
{
    // Percent escapes are decoded, so a path ending in "a b.x" is labelled "a b.x", not "a%20b.x".
    return myFileUrl.fileName (QUrl::FullyDecoded);
}

QString TornavellGui_TreeViewFileItem::IconPath() const
{
    return QStringLiteral ("image://imageprovider/icon-L2STRUCTUREPANEL-file");
}

} // namespace velto
