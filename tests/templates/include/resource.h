// Stand-in for the generated project's resource ids the cells draw with.
#define IDB_COMBOBOX_NORMAL 1
#define IDB_COMBOBOX_OVER 2
#define IDI_CHK_CHECKED 3
#define IDI_CHK_UNCHECKED 4
