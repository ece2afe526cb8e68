#pragma once

// The step guide.
#define IDD_GUIDE 103
#define IDC_GUIDE_PICTURE 230
#define IDC_GUIDE_TEXT 231
#define IDC_GUIDE_BACK 232
#define IDC_GUIDE_NEXT 233
#define IDC_GUIDE_CLOSE 234

// The flags of a guide's page.
#define GUIDE_PAGE_LAST 0x01
#define GUIDE_PAGE_NEXT 0x02
#define GUIDE_PAGE_BACK 0x04
#define GUIDE_PAGE_CLOSE 0x08
