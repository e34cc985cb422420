#!/usr/bin/env bash
# Each program's man page names exactly the flags its --help names.
set -euo pipefail
bin_dir=$1
pages=$2
status=0
for program in poker poker-cli; do
  from_help=$("$bin_dir/$program" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
  # groff writes a minus as \-.
  from_page=$(sed 's/\\-/-/g' "$pages/$program.6" | grep -oE -- '--[a-z][a-z-]*' | sort -u)
  if [ "$from_help" != "$from_page" ]; then
    echo "$program: the flags of --help and of $program.6 differ:"
    diff <(echo "$from_help") <(echo "$from_page") || true
    status=1
  fi
done
exit $status
