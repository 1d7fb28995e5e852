// Resource.h : resource identifiers of the test application
//

#if !defined(_TESTPROJECT_RESOURCE_H_)
#define _TESTPROJECT_RESOURCE_H_

#define IDM_ABOUTBOX                    0x0010
#define IDD_ABOUTBOX                    100
#define IDS_ABOUTBOX                    101
#define IDD_TESTPROJECT_DIALOG          102
#define IDR_MAINFRAME                   128
#define IDC_CMD_RUNTEST                 1000
#define IDC_STATIC_HINT                 1001

#endif // !defined(_TESTPROJECT_RESOURCE_H_)
